#pragma once
// The base of every behaviour on a scene object.
//
// Lifecycle: Awake when created (deferred while its object is inactive, or while a scene or
// template is being built), OnEnable whenever it becomes active and enabled, Start once before its
// first fixed or frame step, then FixedUpdate / Update / LateUpdate, OnDisable, and OnDestroy at
// the end of the frame in which it or its object was destroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Coroutine.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Random;
class Scene;
class Transform;
struct Collision;
struct Time;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    std::weak_ptr<char> Watch() const { return life_.Watch(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed sequences.
    void StartCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Scheduled calls of methods registered with RegisterCall.
    void Invoke(std::string name, float delay);
    void InvokeRepeating(std::string name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    void CallByName(std::string_view name);
    bool HasCall(std::string_view name) const;

    // Named messages; false when this component has no handler for it.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    const Time& time() const;
    Random& random() const;
    void Destroy(GameObject& object, float delay = 0.0f) const;

    void RegisterCall(std::string name, std::function<void()> method);
    void AcceptMessage(std::string name, std::function<void()> handler);
    void AcceptMessage(std::string name, std::function<void(float)> handler);
    void AcceptMessage(std::string name, std::function<void(const std::string&)> handler);

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and no OnDisable since
    bool destroyPending_ = false;
    bool removed_ = false;  // destroyed; leaves the scene's lists at the end of the flush
    std::unordered_map<std::string, std::function<void()>> calls_;
    std::unordered_map<std::string, MessageHandler> messages_;
};

}  // namespace engine

// GameObject.h defines the templates declared above.
#include "engine/core/GameObject.h"
