// HeroClimb: the short waits before a reach or a pull-up, after which the climb goes on only if E
// is still held; otherwise the hero falls back to hanging where he was.
#include "engine/core/Coroutine.h"
#include "hero/HeroClimb.h"

namespace kurokumo {

namespace {
constexpr float kPrepareSeconds = 0.9f;
constexpr float kPreShortSeconds = 0.75f;
constexpr float kPreTopSeconds = 0.8f;
constexpr float kPrepareFallBackSeconds = 0.2f;
constexpr float kPreShortFallBackSeconds = 0.3f;
}  // namespace

bool HeroClimb::WindUpGoesOn(ClimbState windUp) const { return EHeld() && climbState == windUp; }

std::uint64_t HeroClimb::BeginWindUp(bool& running, const char* text, ClimbState windUp) {
    running = true;
    Raise(text);
    climbState = windUp;
    return climbNumber;
}

void HeroClimb::FallBackToHeldEdge() {
    nextPoint = HandPoint();
    curT = lastT;
    climbState = ClimbState::Climb;
}

// A wind-up whose climb was let go of meanwhile (a ragdoll started) ends without touching the
// state: the fallback would otherwise leave a detached hero in a phase that no test leaves.
engine::Coroutine HeroClimb::Prepare() {
    const std::uint64_t climb = BeginWindUp(isPreparing, "Prepare", ClimbState::Prepare);
    co_await engine::WaitForSeconds{kPrepareSeconds};
    if (!ClimbEndedSince(climb) && WindUpGoesOn(ClimbState::Prepare)) {
        Raise("Climb");
        climbState = ClimbState::Climb;
    } else if (!ClimbEndedSince(climb)) {
        isPullUp = false;
        isOverhang = false;
        co_await engine::WaitForSeconds{kPrepareFallBackSeconds};
        if (!ClimbEndedSince(climb)) FallBackToHeldEdge();
    }
    isPreparing = false;
}

engine::Coroutine HeroClimb::PreShort(ClimbState cS) {
    const bool fromAir = climbState == ClimbState::None;
    const std::uint64_t climb = BeginWindUp(isPreShort, "PreShort", ClimbState::PreShort);
    co_await engine::NextFrameOrSeconds{fromAir, kPreShortSeconds};
    if (!ClimbEndedSince(climb) && WindUpGoesOn(ClimbState::PreShort)) {
        Raise("Short");
        climbState = cS;
    } else if (!ClimbEndedSince(climb)) {
        isPullUp = false;
        isOverhang = false;
        co_await engine::WaitForSeconds{kPreShortFallBackSeconds};
        if (!ClimbEndedSince(climb)) {
            if (curT && HeldKind() != ClimbObjectKind::Area) {
                FallBackToHeldEdge();
            } else {
                Raise("WallClimb");
                climbState = ClimbState::WallClimb;
            }
        }
    }
    isPreShort = false;
}

engine::Coroutine HeroClimb::PreTop() {
    const char* text = HeldKind() == ClimbObjectKind::OverhangTop ? "PreOh" : "Prepare";
    const std::uint64_t climb = BeginWindUp(isPreparing, text, ClimbState::Prepare);
    co_await engine::WaitForSeconds{kPreTopSeconds};
    if (!ClimbEndedSince(climb) && WindUpGoesOn(ClimbState::Prepare)) {
        Raise("Top");
        climbState = ClimbState::Top;
    } else if (!ClimbEndedSince(climb)) {
        co_await engine::WaitForSeconds{kPrepareFallBackSeconds};
        if (!ClimbEndedSince(climb)) {
            Raise("Edge");
            climbState = ClimbState::Edge;
        }
    }
    isPreparing = false;
}

}  // namespace kurokumo
