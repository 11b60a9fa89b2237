#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    // Told whenever the world pose or scale of a watched transform may have changed, by its own
    // setters or by those of an ancestor.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void TransformChanged(Transform& transform) = 0;
    };

    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    std::weak_ptr<char> Watch() const;

    // Local values, relative to the parent.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& position) { localPosition_ = position, Changed(); }
    void SetLocalRotation(const Quat& rotation) { localRotation_ = glm::normalize(rotation), Changed(); }
    void SetLocalScale(const Vec3& scale) { localScale_ = scale, Changed(); }
    Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation_ = EulerToQuat(degrees), Changed(); }

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void SetForward(const Vec3& direction) { SetRotation(LookRotation(direction)); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& point) const;
    Vec3 InverseTransformPoint(const Vec3& point) const;
    // Rotation only, no scale.
    Vec3 TransformDirection(const Vec3& direction) const { return rotation() * direction; }
    Vec3 InverseTransformDirection(const Vec3& direction) const;
    // Rotation and scale.
    Vec3 TransformVector(const Vec3& vector) const;

    void Translate(const Vec3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& worldUp = kUp);
    void LookAt(const Transform& target, const Vec3& worldUp = kUp) { LookAt(target.position(), worldUp); }

    // Hierarchy. With worldPositionStays the object keeps its world pose under the new parent.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view nameOrPath) const;
    // The first descendant with that name, depth first.
    Transform* FindDeep(std::string_view name) const;
    // This transform and every descendant, parents before children, children in order.
    std::vector<Transform*> Descendants();

    // One watcher per transform (null: none).
    void SetWatcher(Watcher* watcher);

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    void Changed() {
        MarkStale();
        if (watchedBelow_ > 0) TellWatchers();
    }
    void TellWatchers();
    // A stale transform's descendants are stale too, so marking stops at the first stale one.
    void MarkStale() {
        if (!worldStale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void RefreshWorld() const;
    void AddWatchedBelow(int count);

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentity;
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Watcher* watcher_ = nullptr;
    int watchedBelow_ = 0;  // watched transforms in this subtree, this one included
    // World values, worked out from the parent's when asked for after a change here or above.
    mutable Mat4 world_{1.0f};
    mutable Mat4 worldInverse_{1.0f};
    mutable Vec3 worldPosition_{0.0f};  // not the matrix's last column: replays need the old rounding
    mutable Quat worldRotation_ = kIdentity;
    mutable Vec3 worldScale_{1.0f};
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
};

}  // namespace engine
