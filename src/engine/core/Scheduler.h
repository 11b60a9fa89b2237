#pragma once
// Timed sequences and scheduled calls of one scene, resumed in game time after the frame step.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;

class Scheduler {
public:
    void StartCoroutine(Component& owner, Coroutine routine, double now, long frame);
    void StopCoroutines(const Component& owner);

    // rate < 0: once.
    void Invoke(Component& owner, std::string name, double due, float rate);
    // An empty name cancels every call of the owner.
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // Drops everything of a component that is going away.
    void Forget(const Component& owner);

    // Runs the calls and sequences that are due at game time `now` in rendered frame `frame`.
    void RunDue(double now, long frame);

    std::size_t sequenceCount() const { return sequences_.size(); }

private:
    struct Sequence {
        const Component* owner;
        Coroutine routine;
        WaitRequest::Kind waitKind;
        double wakeTime;
        long startFrame;
        bool stopped = false;
    };
    struct Call {
        Component* owner;
        std::string name;
        double due;
        float rate;
        bool cancelled = false;
    };

    void Schedule(Sequence& sequence, const WaitRequest& wait, double now, long frame);
    void Compact();

    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::vector<Call> calls_;
    bool running_ = false;
};

}  // namespace engine
