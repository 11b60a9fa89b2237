// The hero's bare-handed fight in the game scene, through his real input and body: punches and
// kicks hurt a ninja in reach once per strike at any frame rate, his fists and feet hurt nobody
// while he only walks or stands, and they alone can kill a ninja.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "FightLevel.h"
#include "combat/SwordCollision.h"
#include "enemies/NinjaAI.h"

namespace kurokumo::test {
namespace {

constexpr const char* kFist = "root/spine/spine2/upperArm_L/lowerArm_L/hand_L/Fist_L";
constexpr const char* kFoot = "root/upperLeg_R/lowerLeg_R/foot_R/Foot_R";

class UnarmedFight : public FightLevel {
protected:
    // Taps `button` at each of `times` (s from now) at `fps` frames a second.
    void Tap(const std::string& button, const std::vector<double>& times, int fps) {
        std::string steps;
        for (double t : times) {
            if (!steps.empty()) steps += ", ";
            steps += R"({ "frame": )" + std::to_string(std::lround(t * fps) + 1) + R"(, "buttons": { ")" + button +
                     R"(": "tap" } })";
        }
        Play(R"({ "steps": [)" + steps + "] }");
    }

    void RunAt(int fps, double seconds) {
        const long frames = std::lround(seconds * fps);
        for (long i = 0; i < frames; ++i) engine.Frame(1.0 / fps);
    }

    // What one strike of the hero's limb at `path` (under his body) takes off.
    float DamageOf(const char* path) {
        const engine::Transform* limb = hero->transform().Find(path);
        const SwordCollision* weapon = limb ? limb->gameObject().GetComponent<SwordCollision>() : nullptr;
        EXPECT_NE(weapon, nullptr) << path;
        return weapon ? weapon->damage : 0.0f;
    }

    static float Lost(const engine::Ref<NinjaAI>& ninja) { return ninja ? 100.0f - ninja->health : -1.0f; }
};

struct Strikes {
    const char* name;
    const char* button;
    std::vector<double> taps;  // s
    float ahead;               // m from the hero to the ninja
    const char* limb;          // the striking limb
    int hits;                  // strikes that land
};

void PrintTo(const Strikes& strikes, std::ostream* out) { *out << strikes.name; }

const Strikes kStrikes[] = {
    // Jab, cross, jab: the second press chains, the third starts the jab again.
    {"PunchChain", "Fire1", {0.0, 0.5, 1.0}, 0.8f, kFist, 3},
    // Front kick, then the side kick.
    {"KickChain", "Fire2", {0.0, 0.5}, 0.8f, kFoot, 2},
    // A fist that only grazes him goes in and out of his body within the strike: still one hit.
    {"GrazingJab", "Fire1", {0.0}, 1.0f, kFist, 1},
    {"PunchesOutOfReach", "Fire1", {0.0, 0.5, 1.0}, 1.4f, kFist, 0},
    {"KicksOutOfReach", "Fire2", {0.0, 0.5}, 1.4f, kFoot, 0},
};

class UnarmedStrikes : public UnarmedFight, public ::testing::WithParamInterface<std::tuple<Strikes, int>> {};

TEST_P(UnarmedStrikes, HurtANinjaInReachOncePerStrike) {
    const auto& [strikes, fps] = GetParam();
    StartAlone(1);
    const engine::Ref<NinjaAI> ninja = Face<NinjaAI>("NinjaEnemy", strikes.ahead, 0.0f);
    RunAt(fps, 0.1);
    Tap(strikes.button, strikes.taps, fps);
    RunAt(fps, strikes.taps.back() + 1.2);  // the last strike over
    EXPECT_FLOAT_EQ(Lost(ninja), strikes.hits * DamageOf(strikes.limb));
}

INSTANTIATE_TEST_SUITE_P(Rates, UnarmedStrikes, ::testing::Combine(::testing::ValuesIn(kStrikes), ::testing::Values(30, 60, 144)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(UnarmedFight, WalkingIntoANinjaOrStandingBesideHimHurtsHimNot) {
    StartAlone(1);
    const engine::Ref<NinjaAI> ahead = Face<NinjaAI>("NinjaEnemy", 1.5f, 0.0f);
    const engine::Ref<NinjaAI> beside = Face<NinjaAI>("NinjaEnemy", 0.9f, 0.7f);
    Play(R"({ "steps": [ { "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
                         { "frame": 100, "keys": { "W": "up" }, "axes": { "Vertical": 0 } } ] })");
    Run(250);  // 2 s into the one ahead, then 3 s standing against him
    EXPECT_FLOAT_EQ(Lost(ahead), 0.0f);
    EXPECT_FLOAT_EQ(Lost(beside), 0.0f);
}

TEST_F(UnarmedFight, FistsAndFeetAloneKillANinja) {
    StartAlone(2);
    const engine::Ref<NinjaAI> ninja = Face<NinjaAI>("NinjaEnemy", 0.8f, 0.0f);
    // Jab and cross, then front and side kick, over and over.
    std::vector<double> punches;
    std::vector<double> kicks;
    for (double t = 0.0; t < 30.0; t += 2.6) {
        punches.insert(punches.end(), {t, t + 0.5});
        kicks.insert(kicks.end(), {t + 1.3, t + 1.8});
    }
    Tap("Fire1", punches, 50);
    Tap("Fire2", kicks, 50);
    for (int frame = 0; frame < 1500 && ninja && manager->state() == GameFlow::Playing; ++frame) Run(1);
    EXPECT_FALSE(ninja) << "the ninja at " << ninja->health;
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_GT(health().health, 0.1f);
}

}  // namespace
}  // namespace kurokumo::test
