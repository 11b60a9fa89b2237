/*
 * Passes a field reader's requests on to Resources: a failed template lookup comes back as an
 * error text, a failed asset lookup as null.
 */
#include "engine/content/FieldReadContext.h"

#include "engine/content/Resources.h"

namespace engine {

ReadError FieldReadContext::LoadTemplate(const std::string& name, const Template*& out) {
    std::string error;
    out = resources_.Find(name, error);
    if (!out) return "template '" + name + "': " + error;
    return std::nullopt;
}

const AssetReader* FieldReadContext::FindAssetReader(std::type_index type) const {
    return resources_.registry().FindAsset(type);
}

}  // namespace engine
