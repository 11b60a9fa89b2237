#pragma once
// A multicast event: handlers run in the order they were subscribed. Raising an event with no
// handler does nothing; a handler may raise other events (they run at once, nested) or subscribe
// more handlers (they run from the next raise of this event on).
#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    Event& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }

    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void Raise(Args... args) const {
        // A deque keeps handlers in place while a running handler subscribes another.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) handlers_[i](args...);
    }

private:
    std::deque<Handler> handlers_;
};

}  // namespace engine
