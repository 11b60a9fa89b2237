// HeroClimb: finding something to climb while E is held, and catching it.
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"

namespace kurokumo {

using engine::Vec3;

// Sweeps a capsule, lying along the hero's forward axis at hand height, upwards to find the next
// hold, then hands the hit to the catch method for its kind.
void HeroClimb::Check() {
    // Only a free hero or one hanging on an edge may look for a hold; the other phases must first
    // run to their own end.
    if (!EHeld() || (climbState != ClimbState::None && climbState != ClimbState::Edge)) return;
    if (hMove && !hMove->isAfterTap) return;
    CheckLedge();
    const engine::Transform& self = transform();
    const Vec3 hands = self.position() + self.up() * heightOffsetToEdge;
    const bool jumpingAt = !grounded() && climbState == ClimbState::None && !swimming();
    checkDistance = jumpingAt ? airborneReach : cacheDist;

    engine::RaycastHit hit;
    const bool found = engine::Physics::CapsuleCast(engine(), hands + self.forward(), hands - self.forward(),
                                                    checkRadius, self.up(), hit, checkDistance, climbLayers);
    if (!found) {
        // Nothing more above: from a top edge or a climbed wall the hero goes up on top, otherwise
        // he keeps hanging.
        if (climbState == ClimbState::Edge && (isPullUp || isWall)) StartPullUp();
        return;
    }
    // Catching a top edge set this flag, so whatever the sweep found beyond it is ignored.
    if (isPullUp) {
        StartPullUp();
        return;
    }
    const ClimbObjectKind kind = ClimbObjectKindOf(hit.transform->gameObject().name());
    // The sweep can hit the edge already in curT; that goes to the other method, which ignores
    // edge kinds.
    if (IsEdge(kind) && hit.transform != curT.get()) {
        CatchEdge(hit, kind);
    } else {
        CatchWallOrArea(hit, kind);
    }
}

// The phase depends on where the hero starts: from the ground he jumps, from the air he reaches at
// once, and from another edge he winds up first.
void HeroClimb::CatchEdge(const engine::RaycastHit& hit, ClimbObjectKind kind) {
    Attach(hit);
    if (grounded()) {
        Raise("WallJump");
        climbState = ClimbState::WallJump;
        if (IsTop(kind)) isPullUp = true;
        if (kind == ClimbObjectKind::OverhangEdge || kind == ClimbObjectKind::OverhangTop) isOverhang = true;
        return;
    }
    if (climbState == ClimbState::None) {
        Raise("Catch");
        climbState = ClimbState::Climb;
    } else if (climbState == ClimbState::Edge) {
        // The distance swept picks the wind-up, long beyond shortReach and short otherwise; the
        // flags keep a running one from being started twice.
        if (hit.distance > shortReach) {
            if (!isPreparing) StartCoroutine(Prepare());
            if (kind == ClimbObjectKind::OverhangEdge) isOverhang = true;
        } else if (!isPreShort) {
            StartCoroutine(PreShort(ClimbState::Climb));
        }
    }
    if (IsTop(kind)) {
        isPullUp = true;
        if (kind == ClimbObjectKind::OverhangTop) isOverhang = true;
    }
}

void HeroClimb::CatchWallOrArea(const engine::RaycastHit& hit, ClimbObjectKind kind) {
    const bool area = kind == ClimbObjectKind::Area && climbState != ClimbState::WallClimb &&
                      climbState != ClimbState::WallJump;
    if (kind != ClimbObjectKind::Wall && !area) return;
    Attach(hit);
    if (kind == ClimbObjectKind::Wall) {
        // Lets Check pull the hero up once he hangs at the top of the wall and finds nothing
        // above.
        isWall = true;
        if (grounded() || swimming()) {
            Raise("WallJump");
            climbState = ClimbState::WallJump;
        } else {
            Raise("WallClimb");
            climbState = ClimbState::WallClimb;
        }
        return;
    }
    if (isPreShort || grounded()) {
        // The hero first jumps onto the area; the event already names the phase that follows.
        Raise("WallClimb");
        climbState = ClimbState::WallJump;
    } else {
        // If E is still held after the wind-up, it sets WallJump, which moves the hero to the
        // area.
        StartCoroutine(PreShort(ClimbState::WallJump));
    }
}

void HeroClimb::StartPullUp() {
    isClimbing = true;
    // PullUp measures from this spot: up to 2.1 m away it only lifts the hero, beyond that it also
    // takes him forward.
    lastHeroPos = transform().position();
    // PreTop and Prepare share this flag, so the two cannot overlap.
    if (!isPreparing) StartCoroutine(PreTop());
}

void HeroClimb::CheckLedge() {
    if (!grounded()) return;
    const engine::Transform& self = transform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine(), self.position() + self.up(), self.forward(), hit, 1.0f, climbLayers)) {
        return;
    }
    if (ClimbObjectKindOf(hit.transform->gameObject().name()) != ClimbObjectKind::Ledge) return;
    TakeBody();
    // LedgeJump skips its rise when this is true, so a value left from the last vault must be
    // cleared.
    isLedgeEnd = false;
    curT = hit.transform;
    // The vault's rise point takes x and z from here and its height from the ledge.
    lastHeroPos = self.position();
    Raise("Ledge");
    climbState = ClimbState::LedgeJump;
}

}  // namespace kurokumo
