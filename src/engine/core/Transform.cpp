/*
 * Stores each pose relative to the parent and derives world values lazily. Setters write local
 * values and call Changed, which marks the subtree stale and tells watchers; world getters go
 * through RefreshWorld, which first brings the ancestors up to date. Reparenting moves a subtree
 * between child lists, carries its watcher count along and can recompute the local values so that
 * the world pose stays put.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

std::weak_ptr<char> Transform::Watch() const { return owner_.Watch(); }

void Transform::RefreshWorld() const {
    if (!worldStale_) return;
    // Applied right to left: scale, then rotation, then translation.
    const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1.0f), localScale_);
    if (parent_) {
        // Refreshing the parent first means a fresh transform has only fresh ancestors, which is
        // what lets MarkStale stop at a stale one.
        parent_->RefreshWorld();
        world_ = parent_->world_ * local;
        worldPosition_ = Vec3(parent_->world_ * Vec4(localPosition_, 1.0f));
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied per axis, without regard to rotation between the levels.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
    // The inverse is costlier and waits until worldToLocalMatrix asks for it.
    inverseStale_ = true;
}

void Transform::MarkSubtreeStale() {
    worldStale_ = true;
    for (Transform* child : children_) child->MarkStale();
}

Mat4 Transform::localToWorldMatrix() const {
    RefreshWorld();
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    RefreshWorld();
    if (inverseStale_) {
        worldInverse_ = glm::inverse(world_);
        inverseStale_ = false;
    }
    return worldInverse_;
}

Vec3 Transform::position() const {
    RefreshWorld();
    return worldPosition_;
}

Quat Transform::rotation() const {
    RefreshWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    RefreshWorld();
    return worldScale_;
}

void Transform::SetPosition(const Vec3& position) {
    // The parent's scale counts too: under an unrotated parent at x = 10 with scale 2, world x =
    // 14 becomes local x = 2.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    Changed();
}

void Transform::SetRotation(const Quat& rotation) {
    const Quat world = glm::normalize(rotation);
    // Undoes the parent's rotation, so that parent times local gives the wanted world rotation
    // again.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
    Changed();
}

void Transform::SetWatcher(Watcher* watcher) {
    // +1 when a watcher appears, -1 when it goes, 0 when one replaces another.
    const int change = (watcher != nullptr) - (watcher_ != nullptr);
    watcher_ = watcher;
    AddWatchedBelow(change);
}

void Transform::AddWatchedBelow(int count) {
    if (count == 0) return;
    // Each ancestor's count includes this subtree, so the walk goes up to the root.
    for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += count;
}

void Transform::TellWatchers() {
    if (watcher_) watcher_->TransformChanged(*this);
    // Through Changed rather than TellWatchers, so that branches without watchers are skipped and
    // anything a watcher refreshed meanwhile is marked stale again.
    for (Transform* child : children_) child->Changed();
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::TransformPoint(const Vec3& point) const {
    return Vec3(localToWorldMatrix() * Vec4(point, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
    return Vec3(worldToLocalMatrix() * Vec4(point, 1.0f));
}

Vec3 Transform::InverseTransformDirection(const Vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

Vec3 Transform::TransformVector(const Vec3& vector) const {
    // With w = 0 the matrix's translation drops out.
    return Vec3(localToWorldMatrix() * Vec4(vector, 0.0f));
}

void Transform::Translate(const Vec3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
    const Quat turn = EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
    const Quat turn = AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Swings the offset from the point: around the origin, 180 degrees about Y takes (1,0,0) to
    // (-1,0,0). The next line turns the object by the same amount.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = target - position();
    // A target closer than 1e-6 gives no usable direction, so the rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Takes the whole subtree's count off the former ancestors while the link still exists;
    // SetParent adds it to the new ones.
    parent_->AddWatchedBelow(-watchedBelow_);
    parent_ = nullptr;
    MarkStale();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Hanging a transform under itself or its own descendant would close a loop and the walks up
    // through parent_ would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    const bool wasActive = owner_.activeInHierarchy();
    // Read before unlinking, since afterwards these would be worked out from a different parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->AddWatchedBelow(watchedBelow_);
    }
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local scale 0.5.
        localScale_ = worldScale / parentScale;
    }
    Changed();
    // Needs the state from before the move, as the new parent may be active where the old one was
    // not, or the reverse.
    owner_.HierarchyActivityChanged(wasActive);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so each one counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view head = nameOrPath.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so when the rest of the path fails under one match the search
        // goes on to the next.
        if (Transform* found = child->Find(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->owner_.name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

std::vector<Transform*> Transform::Descendants() {
    std::vector<Transform*> result{this};
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Depth first: insert each one's children right after it.
        const auto& kids = result[i]->children_;
        // The list grows while the loop walks it: A with children B and C, and D under B, goes
        // from [A] to [A,B,C] to [A,B,D,C].
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(i) + 1, kids.begin(), kids.end());
    }
    return result;
}

}  // namespace engine
