/*
 * Exercises two ways of calling code indirectly: named messages sent to a GameObject, which reach
 * handlers its components registered in their constructors, and typed Event objects that run their
 * subscribers in order. The message tests each build an Engine, attach components and read their
 * fields as soon as SendMessage returns, so delivery has to be synchronous. The event tests use
 * Event alone, with no engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class Health : public Component {
public:
    float health = 100.0f;
    std::string shown;
    Health() {
        // The function signature fixes the argument type this handler accepts: a float sent as
        // "ApplyDamage" lowers health, while a std::string under the same name leaves it at 100.
        AcceptMessage("ApplyDamage", std::function<void(float)>([this](float amount) { health -= amount; }));
        AcceptMessage("DisplayButton",
                      std::function<void(const std::string&)>([this](const std::string& t) { shown = t; }));
    }
};

class Armour : public Component {
public:
    int hits = 0;
    Armour() { AcceptMessage("ApplyDamage", std::function<void(float)>([this](float) { ++hits; })); }
};

TEST(Messages, ReachEveryComponentThatDeclaresAHandler) {
    Engine engine;
    GameObject& hero = engine.scene().CreateObject("hero");
    Health& health = hero.AddComponent<Health>();
    Armour& armour = hero.AddComponent<Armour>();

    hero.SendMessage("ApplyDamage", 10.0f);
    hero.SendMessage("DisplayButton", std::string("first123123"));
    EXPECT_FLOAT_EQ(health.health, 90.0f);
    EXPECT_EQ(armour.hits, 1);
    EXPECT_EQ(health.shown, "first123123");
}

TEST(Messages, NoReceiverIsNotAnErrorAndAWrongArgumentIsAWarning) {
    Engine engine;
    GameObject& bare = engine.scene().CreateObject("bare");
    Log::Capture log;
    bare.SendMessage("ApplyDamage", 5.0f);
    EXPECT_TRUE(log.lines().empty());

    GameObject& hero = engine.scene().CreateObject("hero");
    Health& health = hero.AddComponent<Health>();
    hero.SendMessage("ApplyDamage", std::string("lots"));
    EXPECT_FLOAT_EQ(health.health, 100.0f);
    EXPECT_TRUE(log.Contains("'ApplyDamage'"));
}

TEST(Messages, InactiveObjectsReceiveNothing) {
    Engine engine;
    GameObject& hero = engine.scene().CreateObject("hero");
    Health& health = hero.AddComponent<Health>();
    hero.SetActive(false);
    hero.SendMessage("ApplyDamage", 10.0f);
    EXPECT_FLOAT_EQ(health.health, 100.0f);
}

TEST(Events, RunHandlersInOrderAndNestedRaisesAtOnce) {
    Event<const std::string&> climb;
    Event<float> speed;
    std::vector<std::string> order;
    EXPECT_TRUE(climb.empty());
    climb.Raise("None");  // nothing subscribed: nothing happens

    climb += [&](const std::string& phase) {
        order.push_back("first " + phase);
        // Raised from inside climb's first handler, so speed's handler finishes before climb moves
        // on to its second. That puts "speed 2" between "first Edge" and "second Edge".
        speed.Raise(2.0f);
    };
    speed += [&](float v) { order.push_back("speed " + std::to_string(static_cast<int>(v))); };
    climb += [&](const std::string& phase) { order.push_back("second " + phase); };
    climb.Raise("Edge");
    EXPECT_EQ(order, (std::vector<std::string>{"first Edge", "speed 2", "second Edge"}));
}

TEST(Events, AHandlerSubscribedDuringARaiseRunsFromTheNextRaise) {
    Event<> tick;
    int late = 0;
    int early = 0;
    tick += [&] {
        ++early;
        // Subscribing only on the first raise keeps the count fixed: the second raise runs the 64
        // handlers once each and adds no more.
        if (early == 1) {
            for (int i = 0; i < 64; ++i) tick += [&] { ++late; };  // enough to grow the list
        }
    };
    tick.Raise();
    EXPECT_EQ(late, 0);
    tick.Raise();
    EXPECT_EQ(late, 64);
}

}  // namespace
}  // namespace engine
