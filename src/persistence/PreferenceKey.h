#pragma once
// A stored value's key with the default its reader passes, so a key and its default travel together.
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace persistence {

template <class T>
struct PreferenceKey {
    std::string_view name;
    T defaultValue;
};

using IntKey = PreferenceKey<int>;
using FloatKey = PreferenceKey<float>;

inline int Read(const engine::PreferenceStore& store, const IntKey& key) {
    return store.GetInt(key.name, key.defaultValue);
}
inline float Read(const engine::PreferenceStore& store, const FloatKey& key) {
    return store.GetFloat(key.name, key.defaultValue);
}
inline void Write(engine::PreferenceStore& store, const IntKey& key, int value) {
    store.SetInt(key.name, value);
}
inline void Write(engine::PreferenceStore& store, const FloatKey& key, float value) {
    store.SetFloat(key.name, value);
}

}  // namespace persistence
