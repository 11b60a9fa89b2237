/*
 * Connects a component to its object, scene and engine, and keeps two tables of callables by name.
 * Timed calls and coroutines are handed to the scene's scheduler along with the current game time,
 * while messages run their handler at once. Registering a call or message touches only the
 * component's own tables.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The owner is null during construction, so these accessors and what builds on them cannot be used
// in a constructor.
Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }
Random& Component::random() const { return engine().random(); }

void Component::Destroy(GameObject& object, float delay) const { scene().Destroy(object, delay); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again never reaches the scene.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    scene().RefreshEnabled(*this);
}

void Component::StartCoroutine(Coroutine routine) {
    // Only the object's activity counts: a disabled component on an active object may still start
    // one. A refused routine is destroyed without running any of its body, since coroutines begin
    // suspended.
    if (!owner_->activeInHierarchy()) {
        Log::Warning("A timed sequence cannot start on the inactive object '" + owner_->name() + "'");
        return;
    }
    scene().scheduler().StartCoroutine(*this, std::move(routine), engine().gameTime(),
                                       engine().time().frameCount);
}

void Component::StopAllCoroutines() { scene().scheduler().StopCoroutines(*this); }

void Component::Invoke(std::string name, float delay) {
    // The name must be registered before it is scheduled, not merely by the time it is due.
    if (!calls_.contains(name)) {
        Log::Warning("Invoke: '" + owner_->name() + "' has no method '" + name + "' to call");
        return;
    }
    // The delay becomes an absolute game time: 2 seconds asked at game time 10 is due at 12.
    scene().scheduler().Invoke(*this, std::move(name), engine().gameTime() + delay, -1.0f);
}

void Component::InvokeRepeating(std::string name, float delay, float rate) {
    if (!calls_.contains(name)) {
        Log::Warning("InvokeRepeating: '" + owner_->name() + "' has no method '" + name + "' to call");
        return;
    }
    scene().scheduler().Invoke(*this, std::move(name), engine().gameTime() + delay, rate);
}

void Component::CancelInvoke() { scene().scheduler().CancelInvoke(*this, {}); }
void Component::CancelInvoke(std::string_view name) { scene().scheduler().CancelInvoke(*this, name); }
bool Component::IsInvoking(std::string_view name) const {
    return owner_->scene().scheduler().IsInvoking(*this, name);
}

void Component::CallByName(std::string_view name) {
    auto found = calls_.find(std::string(name));
    // An unknown name is ignored silently here, unlike in Invoke.
    if (found != calls_.end()) found->second();
}

bool Component::HasCall(std::string_view name) const { return calls_.contains(std::string(name)); }

void Component::RegisterCall(std::string name, std::function<void()> method) {
    // Registering a name again replaces the earlier method.
    calls_[std::move(name)] = std::move(method);
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    auto found = messages_.find(std::string(name));
    if (found == messages_.end()) return false;
    found->second(arg);
    // True means a handler was found, even if it refused the argument's type.
    return true;
}

namespace {
void WrongArgument(std::string_view message) {
    Log::Warning("Message '" + std::string(message) + "' arrived with an argument of the wrong type");
}
}  // namespace

void Component::AcceptMessage(std::string name, std::function<void()> handler) {
    // All overloads share one table, so the last registration of a name wins whatever its argument
    // type. This form accepts any argument and drops it.
    messages_[name] = [handler = std::move(handler)](const MessageArg&) { handler(); };
}

void Component::AcceptMessage(std::string name, std::function<void(float)> handler) {
    messages_[name] = [name, handler = std::move(handler)](const MessageArg& arg) {
        // The argument must hold exactly a float; nothing is converted.
        if (const float* value = std::get_if<float>(&arg)) {
            handler(*value);
        } else {
            WrongArgument(name);
        }
    };
}

void Component::AcceptMessage(std::string name, std::function<void(const std::string&)> handler) {
    messages_[name] = [name, handler = std::move(handler)](const MessageArg& arg) {
        if (const std::string* value = std::get_if<std::string>(&arg)) {
            handler(*value);
        } else {
            WrongArgument(name);
        }
    };
}

}  // namespace engine
