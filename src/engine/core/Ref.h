#pragma once
// Ref<T>: a weak reference to a scene object, transform or component. It reads as null once the
// object it points at has been destroyed, so components may keep it across frames.
#include <cstddef>
#include <memory>

namespace engine {

// Owned by every GameObject and Component; Refs watch it.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    std::weak_ptr<char> Watch() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) alive_ = object->Watch();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* object_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
