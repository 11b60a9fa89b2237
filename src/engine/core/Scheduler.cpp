/*
 * Holds coroutines and named calls for components and runs those that are due whenever RunDue is
 * called. Cancelling only sets a flag on an entry; Compact does the erasing, at once when idle or
 * at the end of the pass when RunDue is walking the lists. That keeps the indexes of a running
 * pass valid while the called code starts, stops or cancels things.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Scheduler::Schedule(Sequence& sequence, const WaitRequest& wait, double now, long frame) {
    sequence.waitKind = wait.kind;
    sequence.wakeTime = now + wait.seconds;
    sequence.startFrame = frame;
}

void Scheduler::StartCoroutine(Component& owner, Coroutine routine, double now, long frame) {
    if (routine.done()) return;
    auto sequence = std::make_unique<Sequence>(Sequence{&owner, std::move(routine), {}, 0.0, frame});
    // The first stretch runs right here, up to the first wait; a routine that finishes in it is
    // never stored.
    const WaitRequest wait = sequence->routine.Resume();
    if (sequence->routine.done()) return;
    Schedule(*sequence, wait, now, frame);
    sequences_.push_back(std::move(sequence));
}

void Scheduler::StopCoroutines(const Component& owner) {
    for (auto& sequence : sequences_) {
        if (sequence->owner == &owner) sequence->stopped = true;
    }
    if (!running_) Compact();
}

void Scheduler::Invoke(Component& owner, std::string name, double due, float rate) {
    calls_.push_back(Call{&owner, std::move(name), due, rate});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner == &owner && (name.empty() || call.name == name)) call.cancelled = true;
    }
    if (!running_) Compact();
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.owner == &owner && (name.empty() || call.name == name);
    });
}

void Scheduler::Forget(const Component& owner) {
    StopCoroutines(owner);
    CancelInvoke(owner, {});
}

void Scheduler::RunDue(double now, long frame) {
    running_ = true;
    // Calls and sequences added while running wait for a later pass.
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now + kTimeTolerance) continue;
        Component* owner = calls_[i].owner;
        // Copied, because the called method may Invoke something and make calls_ reallocate.
        const std::string name = calls_[i].name;
        if (calls_[i].rate < 0.0f) {
            // Cancelled before the call, so the method may schedule itself again and IsInvoking no
            // longer counts this one.
            calls_[i].cancelled = true;
        } else {
            // Counted from the old due time, not from now, so lateness does not add up: due 1.0 at
            // rate 0.5, run at 1.02, is next due at 1.5. The minimum step keeps a rate of 0 moving
            // forward.
            calls_[i].due += std::max(calls_[i].rate, 1e-4f);
        }
        owner->CallByName(name);
    }
    const std::size_t sequenceCount = sequences_.size();
    for (std::size_t i = 0; i < sequenceCount; ++i) {
        // The sequence lives on the heap, so this reference survives growth of sequences_ during
        // Resume.
        Sequence& sequence = *sequences_[i];
        // At most one resume per frame: a sequence started or resumed in frame 10 continues in
        // frame 11 at the earliest.
        if (sequence.stopped || sequence.startFrame >= frame) continue;
        if (sequence.waitKind == WaitRequest::Kind::Seconds && sequence.wakeTime > now + kTimeTolerance) continue;
        const WaitRequest wait = sequence.routine.Resume();
        if (sequence.routine.done()) {
            sequence.stopped = true;
        } else {
            Schedule(sequence, wait, now, frame);
        }
    }
    running_ = false;
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(sequences_, [](const auto& sequence) { return sequence->stopped; });
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine
