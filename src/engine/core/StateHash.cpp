/*
 * Hashes the name, local position, local rotation and own active flag of each transform reached
 * from the scene's roots. The walk order feeds the hash, so the same objects in another sibling
 * order normally give another value. Local scale is not included.
 */
#include "engine/core/StateHash.h"

#include <cstring>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Folds bytes one by one into a 64-bit FNV-1a value.
class Fnv1a {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
    }
    template <class T>
    void AddValue(const T& value) {
        Add(&value, sizeof value);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t StateHash(const Scene& scene) {
    Fnv1a hash;
    for (GameObject* root : scene.roots()) {
        for (Transform* t : root->transform().Descendants()) {
            const std::string& name = t->gameObject().name();
            hash.Add(name.data(), name.size());
            const Vec3 p = t->localPosition();
            const Quat q = t->localRotation();
            // Hashed as raw float bits, so even 0.0 and -0.0 count as different.
            const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
            hash.Add(values, sizeof values);
            hash.AddValue(t->gameObject().activeSelf());
        }
    }
    return hash.value();
}

}  // namespace engine
