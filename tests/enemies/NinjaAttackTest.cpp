// A ninja with the hero in reach turns to him and swings a random attack clip, but only once no
// clip plays, so a hit reaction or a swing is never cut short by the next swing; a hero who is
// down is not attacked.
#include <set>
#include <string>

#include "EnemyWorld.h"
#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"

namespace kurokumo::test {
namespace {

bool IsAttack(const std::string& clip) { return clip.rfind("attack", 0) == 0; }

TEST_F(EnemyWorld, AttacksStartOnlyWhenNoClipPlays) {
    PlaceHero({0, 0, 1.5f});
    NinjaAI& ninja = AddNinja<NinjaAI>("NinjaEnemy", {0, 0, 0}, 90);  // side on to the hero
    Run(1);
    EXPECT_TRUE(ninja.isAttack);
    EXPECT_EQ(ninja.playingClip(), "idle") << "the idle clip plays out (once) before the first swing";

    // A clip ends in one frame's animation and the next swing starts in a later frame's step, so
    // one swing never follows another without a frame of no clip between them.
    std::set<std::string> swung;
    std::string last = ninja.playingClip();
    for (int frame = 0; frame < 400; ++frame) {
        Run(1);
        const std::string now = ninja.playingClip();
        if (now != last) {
            EXPECT_TRUE(last.empty() || now.empty()) << last << " -> " << now;
        }
        if (IsAttack(now)) swung.insert(now);
        last = now;
    }
    EXPECT_EQ(swung.size(), 3u) << "attacks are drawn at random from all three";
    EXPECT_NEAR(engine::DeltaAngle(ninja.transform().eulerAngles().y, 0.0f), 0.0f, 1.0f) << "turned to face him";

    ninja.ApplyDamage(10.0f);
    const std::string hitClip = ninja.playingClip();
    ASSERT_TRUE(hitClip == "hit1" || hitClip == "hit2");
    Run(20);  // shorter than either hit clip
    EXPECT_EQ(ninja.playingClip(), hitClip) << "the hero in reach does not cut the flinch short";
}

TEST_F(EnemyWorld, AHeroWhoIsDownIsNotAttacked) {
    PlaceHero({0, 0, 1.5f});
    LayTheHeroDown();
    NinjaAI& ai = AddNinja<NinjaAI>("NinjaEnemy", {-0.8f, 0, 0});
    NewNinja& fresh = AddNinja<NewNinja>("NewNinjaEnemy", {0.8f, 0, 0});
    for (int frame = 0; frame < 100; ++frame) {
        Run(1);
        ASSERT_FALSE(IsAttack(ai.playingClip())) << frame;
        ASSERT_FALSE(IsAttack(fresh.playingClip())) << frame;
    }
    EXPECT_EQ(fresh.playingClip(), "idle") << "a NewNinja stands idle by him";
    physic->isAlive = true;
    Run(2);
    EXPECT_TRUE(IsAttack(fresh.playingClip()));
}

}  // namespace
}  // namespace kurokumo::test
