// How far the hero really travels, read from his positions: on flat ground, while turning, over
// seams of tiles and beams, along long beams, and when he lands from a height.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "HeroScript.h"
#include "HeroWorld.h"
#include "engine/physics/Physics.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

constexpr float kStep = 0.02f;          // s, the physics step
constexpr double kFrame60 = 1.0 / 60.0;  // s

// Where the motor's push and the drag balance: v = (v + push) / (1 + drag dt).
float ClosedFormSpeed(float push, float drag) { return push / (drag * kStep); }

class HeroTravelTest : public HeroWorld {
protected:
    // Frames of `dt`, summing the distance the hero's shown position covers on the ground plane.
    float GroundPath(int frames, double dt) {
        float path = 0.0f;
        Vec3 last = hero->transform().position();
        for (int i = 0; i < frames; ++i) {
            engine.Frame(dt);
            const Vec3 now = hero->transform().position();
            path += glm::length(Vec3(now.x - last.x, 0.0f, now.z - last.z));
            last = now;
        }
        return path;
    }
    // Somewhere away from the big floor, so the test's own ground is all there is.
    void StandAt(const Vec3& position) { hero->transform().SetPosition(position); }
};

// ---- Speeds on flat ground ----

struct GaitCase {
    const char* name;
    const char* modeInput;  // timeline entry fields for frame 2, or empty
    float vertical;
    float horizontal;
    float HeroMotor::*push;
};

void PrintTo(const GaitCase& c, std::ostream* out) { *out << c.name; }

class GaitSpeedTest : public HeroTravelTest, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(GaitSpeedTest, TravelPerSecondIsTheClosedFormOfPushAndDrag) {
    const GaitCase c = GetParam();
    std::string steps = AxesAt(3, c.vertical, c.horizontal);
    if (*c.modeInput) steps = std::string(R"({ "frame": 2, )") + c.modeInput + " }, " + steps;
    Play(Timeline(steps));
    Run(120);  // settled within 0.1 % after two seconds
    const float expected = ClosedFormSpeed(motor->*c.push, motor->groundDrag);
    EXPECT_NEAR(GroundPath(50, kFrame) / expected, 1.0f, 0.005f);
    EXPECT_NEAR(HorizontalSpeed() / expected, 1.0f, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(
    Gaits, GaitSpeedTest,
    ::testing::Values(GaitCase{"Run", "", 1, 0, &HeroMotor::speed},
                      GaitCase{"Walk", kTapWalk, 1, 0, &HeroMotor::walkSpeed},
                      GaitCase{"Side", "", 0, 1, &HeroMotor::sideSpeed},
                      GaitCase{"Backwards", "", -1, 0, &HeroMotor::walkSpeed},
                      GaitCase{"Sprint", kTapSprint, 1, 0, &HeroMotor::sprintSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Turning at 60 fps, where the shown pose is interpolated ----

class TurningTest : public HeroTravelTest, public ::testing::WithParamInterface<float> {
protected:
    TurningTest() {
        body->interpolate = true;
        motor->mouseRotSpeed = 50.0f;  // the prefab's
    }
    std::string MouseX(float value) const {
        return R"({ "frame": 1, "axes": { "Mouse X": )" + std::to_string(value) + " } }";
    }
};

TEST_P(TurningTest, RunningWhileTurningKeepsTheRunSpeed) {
    Play(Timeline(AxesAt(1, 1, 0) + ", " + MouseX(GetParam())));
    GroundPath(150, kFrame60);
    const Vec3 facing = hero->transform().forward();
    const float path = GroundPath(60, kFrame60);
    // A push that turns by a per step balances the drag a little lower: |v| = push / |(1 + k) e^ia - 1|.
    const float turn = glm::radians(engine::Angle(facing, hero->transform().forward())) * kStep;
    const float k = motor->groundDrag * kStep;
    const float expected = motor->speed / std::sqrt(k * k + 2.0f * (1.0f + k) * (1.0f - std::cos(turn)));
    EXPECT_NEAR(path / expected, 1.0f, 0.005f);
    EXPECT_NEAR(path / HorizontalSpeed(), 1.0f, 0.005f);
}

TEST_P(TurningTest, JumpWhileTurningPeaksAsHighAsWithoutTurning) {
    // Two jumps on the spot with Jump held for half a second, the second one while turning.
    const std::string turn = std::to_string(GetParam());
    Play(Timeline(R"({ "frame": 30, "buttons": { "Jump": "down" } },
                     { "frame": 60, "buttons": { "Jump": "up" } },
                     { "frame": 240, "buttons": { "Jump": "down" }, "axes": { "Mouse X": )" + turn + R"( } },
                     { "frame": 270, "buttons": { "Jump": "up" } })"));
    const auto peak = [this](int frames) {
        float highest = -1.0f;
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame60);
            highest = std::max(highest, hero->transform().position().y);
        }
        return highest;
    };
    const float still = peak(230);
    const float turning = peak(200);
    EXPECT_GT(still, 0.5f);
    EXPECT_NEAR(turning, still, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(MouseX, TurningTest, ::testing::Values(0.01f, 1.0f));

// ---- Landing from a height ----

class DropTest : public HeroTravelTest, public ::testing::WithParamInterface<float> {};

TEST_P(DropTest, LandingSinksAtMostACentimetreAndTheGroundStaysFound) {
    StandAt({0, GetParam(), 0});
    bool landed = false;
    float deepest = 0.0f;
    float previous = GetParam();
    for (int frame = 0; frame < 200; ++frame) {
        Run(1);
        const float feet = hero->transform().position().y;
        deepest = std::min(deepest, feet);
        // Pushed out within one step: never sunk in two steps running.
        EXPECT_FALSE(feet < -0.002f && previous < -0.002f) << "frame " << frame;
        previous = feet;
        if (!landed && motor->Grounded() && feet < 0.05f) landed = true;
        if (landed) {
            EXPECT_TRUE(motor->Grounded()) << "frame " << frame;
        }
    }
    EXPECT_TRUE(landed);
    EXPECT_GE(deepest, -0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heights, DropTest, ::testing::Values(2.5f, 8.0f, 15.0f));

// ---- The ground ray on long thin beams ----

class BeamLengthTest : public HeroTravelTest, public ::testing::WithParamInterface<float> {};

TEST_P(BeamLengthTest, GroundRayHoldsAllAlongTheBeam) {
    const float length = GetParam();
    constexpr Vec3 kStart{-300, 10, 0};  // m, the near end of the beam's top
    Box("LongBeam", kStart + Vec3(0, -0.15f, length / 2), {0.3f, 0.3f, length}).SetLayer(HeroMotor::beamLayer);
    constexpr int kSpots = 41;
    for (int spot = 0; spot < kSpots; ++spot) {
        const float along = length * (0.02f + 0.96f * static_cast<float>(spot) / (kSpots - 1));
        StandAt(kStart + Vec3(0, 0, along));
        body->SetVelocity(Vec3(0.0f));
        for (int frame = 0; frame < 3; ++frame) {
            Run(1);
            ASSERT_TRUE(motor->Grounded()) << along << " m along, frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, BeamLengthTest, ::testing::Values(2.0f, 14.0f, 40.0f, 100.0f));

// ---- Seams between flush, coplanar boxes ----

struct SeamCase {
    const char* name;
    Vec3 piece;  // m, size of each box; laid end to end along z, three abreast when wider than 1 m
    const char* modeInput;
    float HeroMotor::*push;
};

void PrintTo(const SeamCase& c, std::ostream* out) { *out << c.name; }

class SeamTest : public HeroTravelTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SeamTest, CrossingSeamsCostsNeitherHeightNorSpeed) {
    const SeamCase c = GetParam();
    constexpr Vec3 kOrigin{-300, 0, 0};  // m, where the top of the first piece begins
    const int abreast = c.piece.x >= 1.0f ? 3 : 1;
    for (int row = 0; row * c.piece.z < 60.0f; ++row) {
        for (int column = 0; column < abreast; ++column) {
            const float x = (static_cast<float>(column) - static_cast<float>(abreast - 1) / 2) * c.piece.x;
            Box("Piece", kOrigin + Vec3(x, -c.piece.y / 2, (static_cast<float>(row) + 0.5f) * c.piece.z), c.piece);
        }
    }
    StandAt(kOrigin + Vec3(0, 0, 0.5f));
    std::string steps = AxesAt(3, 1, 0);
    if (*c.modeInput) steps = std::string(R"({ "frame": 2, )") + c.modeInput + " }, " + steps;
    Play(Timeline(steps));
    Run(100);
    const float expected = ClosedFormSpeed(motor->*c.push, motor->groundDrag);
    const float level = hero->transform().position().y;
    for (int second = 0; second < 3; ++second) {
        float path = 0.0f;
        Vec3 last = hero->transform().position();
        for (int frame = 0; frame < 50; ++frame) {
            Run(1);
            const Vec3 now = hero->transform().position();
            ASSERT_NEAR(now.y, level, 0.001f) << "at z = " << now.z;
            path += glm::length(Vec3(now.x - last.x, 0.0f, now.z - last.z));
            last = now;
        }
        EXPECT_NEAR(path / expected, 1.0f, 0.005f) << "second " << second;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Floors, SeamTest,
    ::testing::Values(SeamCase{"RunOverTiles", {1, 1, 1}, "", &HeroMotor::speed},
                      SeamCase{"WalkOverTiles", {1, 1, 1}, kTapWalk, &HeroMotor::walkSpeed},
                      SeamCase{"RunOverBeamJoints", {0.3f, 0.3f, 4}, "", &HeroMotor::speed},
                      SeamCase{"WalkOverBeamJoints", {0.3f, 0.3f, 4}, kTapWalk, &HeroMotor::walkSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kurokumo::test
