// HeroClimb: hanging from edges — reaching a caught edge, the overhang hang, shuffling sideways
// and swinging round corners.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hero/HeroClimb.h"

namespace kurokumo {

using engine::Vec3;

namespace {
constexpr float kHangEnd = 0.44f;             // local x from which the hero hangs at an edge's end
constexpr float kEdgeEnd = 0.5f;              // local x of an edge's ends
constexpr float kLetGoInput = -0.8f;          // "Vertical" below which the hero drops
constexpr float kCornerRadius = 0.2f;         // m, the side sweep for a corner
constexpr float kCornerReach = 0.3f;          // m
constexpr float kCornerSide = 0.4f;           // m
constexpr float kCornerFastAngle = 15.0f;     // degrees left of a turn that swing fast
constexpr float kCornerDoneAngle = 0.01f;     // degrees
constexpr float kShuffleStartSpeed = 0.2f;    // m/s at the start of each hand-over-hand cycle
constexpr float kShuffleStartSeconds = 0.35f;
constexpr float kShuffleSeconds = 1.4f;
constexpr float kOverhangSeconds = 2.2f;

// The normalised linear blend from `a` to `b`, the short way round.
engine::Quat Nlerp(const engine::Quat& a, engine::Quat b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign of `b` is nearer.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const float s = engine::Clamp01(t);
    return glm::normalize(a * (1.0f - s) + b * s);
}
}  // namespace

// Moves the hero along one of his own axes towards a wanted distance. The caller passes as
// `positive` the direction that shrinks `dist` and as `negative` the one that grows it.
void HeroClimb::SmoothToSpot(float dist, float desiredDist, const Vec3& positive, const Vec3& negative) {
    if (engine::EqualsTwoDecimals(dist, desiredDist)) return;
    const float step = climbSpeed * time().deltaTime;
    if (dist > desiredDist) {
        // The last 0.1 gets its own factor: with smoothDistanceSpeed at 3, the move is 6 × step
        // further out and step / 2 close in.
        const float k = dist > desiredDist + 0.1f ? step * smoothDistanceSpeed * 2.0f : step / (smoothDistanceSpeed / 1.5f);
        transform().Translate(positive * k, engine::Space::Self);
    } else if (dist < desiredDist) {
        transform().Translate(negative * (step * smoothDistanceSpeed), engine::Space::Self);
    }
}

// Offsets are compared as magnitudes, which takes the hero to be below the edge line and in front
// of the wall: forward closes the gap and up closes the height.
void HeroClimb::HoldSpotAt(const Vec3& local) {
    SmoothToSpot(std::abs(local.z), offsetToWall, engine::kForward, -engine::kForward);
    SmoothToSpot(std::abs(local.y), heightOffsetToEdge, engine::kUp, -engine::kUp);
}

void HeroClimb::Climb() {
    const engine::Transform& self = transform();
    // Puts the hands, not the hero's origin, at nextPoint: the origin belongs below it and back
    // from the wall.
    const Vec3 target = nextPoint - self.up() * heightOffsetToEdge - self.forward() * offsetToWall;
    MoveTo(engine::Lerp(self.position(), target, time().deltaTime * climbSpeed * 8.0f));
    // The blend covers a share of what is left each frame, so it slows near the target and arrival
    // has to be a distance test.
    if (glm::distance(self.position(), target) > arrivedDistance) return;
    if (isOverhang) {
        StartCoroutine(Overhang());
    } else {
        Raise("Edge");
        climbState = ClimbState::Edge;
    }
}

engine::Coroutine HeroClimb::Overhang() {
    const std::uint64_t climb = climbNumber;
    Raise("Overhang");
    climbState = ClimbState::Overhang;
    co_await engine::WaitForSeconds{kOverhangSeconds};
    // Let go of meanwhile (a ragdoll): the hang is over, nothing to return to.
    if (ClimbEndedSince(climb)) co_return;
    Raise("Edge");
    climbState = ClimbState::Edge;
    // Left set, this would send the next plain edge reached through Climb into the overhang hang
    // too.
    isOverhang = false;
}

void HeroClimb::EdgeMovement() {
    const Vec3 local = LocalPoint();
    const float x = local.x;
    HoldSpotAt(local);

    const engine::Input& in = input();
    const float vertical = in.GetAxis(engine::input_names::kVertical);
    // Downward input comes before the end tests: at -0.9 the hero lets go, while at -0.5 he hangs
    // on and the ends are not looked at.
    if (vertical < 0.0f) {
        if (vertical < kLetGoInput) climbState = ClimbState::None;
    } else if (x >= kHangEnd) {
        // x is a fraction of the edge's length, so on a 4 m edge the end hang covers the last 0.24
        // m, and at 0.5 the hero has run out of edge.
        Raise("HangR");
        atHangR = true;
        if (x >= kEdgeEnd) climbState = ClimbState::None;
    } else if (x <= -kHangEnd) {
        Raise("HangL");
        atHangL = true;
        if (x <= -kEdgeEnd) climbState = ClimbState::None;
    }

    const float horizontal = in.GetAxis(engine::input_names::kHorizontal);
    if (horizontal == 0.0f) return;
    const float d = horizontal > 0.0f ? 1.0f : -1.0f;
    // CornerLerp subtracts this offset along the hero's right, so moving right, -0.4 puts the
    // target 0.4 m to the right of the hit point.
    cornerSideOffset = horizontal > 0.0f ? -kCornerSide : kCornerSide;

    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(engine(), HandPoint(), kCornerRadius, transform().right() * d, hit, kCornerReach,
                                    climbLayers)) {
        nextPoint = hit.point;
        // The old hold must be saved before curT changes, since FallBackToHeldEdge takes curT back
        // from lastT.
        lastT = curT;
        curT = hit.transform;
        inClimbRot = true;
        rot = transform().rotation();
        Raise("Corner");
        climbState = ClimbState::Corner;
    }
    // The flag stays set for a whole cycle, so a held stick does not start a new one each frame.
    if (!speedInterval) StartCoroutine(SpeedInterval(kShuffleStartSpeed, climbSpeed));
    transform().Translate(curT->right() * (d * time().deltaTime * edgeSpeed), engine::Space::World);
    // Clearing both flags makes the return from an edge's end raise "Edge" once, not on every
    // frame.
    if (std::abs(x) < kHangEnd && (atHangR || atHangL)) {
        Raise("Edge");
        atHangR = atHangL = false;
    }
}

// One cycle lasts 1.75 s: 0.35 s at `min`, then 1.4 s at `max`, after which a stick still held
// starts the next.
engine::Coroutine HeroClimb::SpeedInterval(float min, float max) {
    speedInterval = true;
    edgeSpeed = min;
    co_await engine::WaitForSeconds{kShuffleStartSeconds};
    edgeSpeed = max;
    co_await engine::WaitForSeconds{kShuffleSeconds};
    speedInterval = false;
}

void HeroClimb::CornerLerp(float speed) {
    engine::Transform& self = transform();
    const float angle = engine::Angle(self.right(), curT->right());
    // The blend gets stronger as the turn nears its end, which counters its slowing: with `speed`
    // 2 the factor is 8 at first and 30 within the last 15 degrees.
    const float k = angle <= kCornerFastAngle ? 15.0f * speed : 4.0f * speed;
    const Vec3 target = nextPoint - self.right() * cornerSideOffset - self.forward() * offsetToWall -
                        self.up() * heightOffsetToEdge;
    const float t = k * time().deltaTime;
    MoveTo(engine::Lerp(self.position(), target, t));
    self.SetRotation(Nlerp(self.rotation(), curT->rotation(), t));
    // `angle` was taken before this frame's turn, so the corner ends on the frame after the hero
    // has lined up.
    if (angle <= kCornerDoneAngle) {
        SmoothToSpot(std::abs(LocalPoint().z), offsetToWall, engine::kForward, -engine::kForward);
        Raise("Edge");
        climbState = ClimbState::Edge;
    }
    atHangR = atHangL = false;
}

}  // namespace kurokumo
