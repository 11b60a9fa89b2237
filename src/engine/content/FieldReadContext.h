#pragma once
// What a field reader may ask for while it reads a value: references to other objects of the
// file (resolved once the whole file is read), templates by name and registered asset types.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/content/ContentValue.h"

namespace engine {

class Component;
class Resources;
class Template;

struct ReferenceRequest {
    std::string path;  // empty: the file wrote null
    // Null when any object will do; otherwise the object needs a component it accepts.
    bool (*accepts)(const Component&) = nullptr;
    std::type_index component = typeid(void);  // names the wanted component in errors
    std::string call{};  // when set, a component of the object must offer a call of this name
};

class FieldReadContext {
public:
    explicit FieldReadContext(Resources& resources) : resources_(resources) {}

    void AddReference(ReferenceRequest request) { references_.push_back(std::move(request)); }
    std::vector<ReferenceRequest> TakeReferences() { return std::exchange(references_, {}); }

    ReadError LoadTemplate(const std::string& name, const Template*& out);

    template <class M>
    ReadError ReadAsset(const ContentValue& value, M& out) {
        const AssetReader* reader = FindAssetReader(typeid(M));
        if (!reader) return "no reader is registered for this field's type";
        if (value.IsNull()) return std::nullopt;
        const std::string* name = value.AsString();
        if (!name) return "expected the name of " + reader->kind + " or null, got " + value.Describe();
        return reader->read(*name, &out);
    }

private:
    const AssetReader* FindAssetReader(std::type_index type) const;

    Resources& resources_;
    std::vector<ReferenceRequest> references_;
};

}  // namespace engine
