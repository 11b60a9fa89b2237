/*
 * Turns the JSON text of a content file into a tree of object nodes whose references point at
 * other nodes. Parse first builds the roots by recursive descent, cloning templates for prefab
 * entries and applying their overrides, while SetField reads field values and collects the paths
 * they refer to. Only when the roots stand does ResolveReferences look those paths up and check
 * the targets. The first error, raised through Fail, ends the whole parse and comes back as the
 * returned text.
 */
#include "engine/content/DocumentParser.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentType.h"
#include "engine/content/Resources.h"
#include "engine/content/ValueReaders.h"
#include "engine/core/Layers.h"

namespace engine {
namespace {

// Carries the first error out of the recursive descent; never leaves this file.
struct ParseFailure {
    // The finished error line, with file and object path already in it; Parse returns it as it is.
    std::string message;
};

// Deeper trees than any scene needs are refused before they can exhaust the stack.
constexpr int kMaxDepth = 100;

// A root has an empty parent, so its path gets no leading slash: "" and "_Ninja" give "_Ninja",
// then "root" gives "_Ninja/root".
std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::string Described(const nlohmann::json& value) { return ContentValue(value).Describe(); }

// The parser's own message without its "[json.exception...] " prefix.
std::string JsonMessage(const nlohmann::json::exception& error) {
    // The text starts like "[json.exception.parse_error.101] parse error", so the message begins
    // two characters after the bracket is found. Without a bracket the whole text is kept.
    const std::string_view text = error.what();
    const std::size_t end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

// A path from a root of the file: "_Ninja/root/spine".
const ObjectNode* FindByPath(const std::unordered_map<std::string_view, const ObjectNode*>& roots,
                             std::string_view path) {
    // For "_Ninja/root/spine" the slash is at 6, the root is "_Ninja" and the rest "root/spine".
    // Without a slash, npos makes substr take the whole path and the root itself is the answer.
    const std::size_t slash = path.find('/');
    const auto root = roots.find(path.substr(0, slash));
    if (root == roots.end()) return nullptr;
    if (slash == std::string_view::npos) return root->second;
    const std::string_view rest = path.substr(slash + 1);
    // A path that ends right after the root's slash, such as "_Ninja/", counts as not found.
    return rest.empty() ? nullptr : root->second->FindPath(rest);
}

// Reads a value that is stored directly in the node. The context is dropped afterwards, so any
// references a reader asked for would be lost; fields go through SetField instead.
template <class M>
ReadError ReadPlain(const nlohmann::json& value, M& out, Resources& resources) {
    FieldReadContext context(resources);
    return ReadValue(ContentValue(value), out, context);
}

}  // namespace

// On failure the document keeps its file name but has no roots, so a caller never sees a
// half-parsed tree.
ReadError DocumentParser::Parse(std::string_view text, ContentDocument& out) {
    out.file = file_;
    out.roots.clear();
    try {
        Json document;
        try {
            document = Json::parse(text);
        } catch (const Json::exception& error) {
            // Syntax errors become a ParseFailure here, so the outer handler has one kind of error
            // to return.
            throw ParseFailure{file_ + ": bad JSON: " + JsonMessage(error)};
        }
        if (!document.is_object()) Fail("", "expected an object holding \"objects\", got " + Described(document));
        for (const auto& [key, value] : document.items()) {
            if (key != "objects") Fail("", "unknown key '" + key + "'");
        }
        const auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array()) Fail("", "expected a list \"objects\"");
        for (const Json& entry : *objects) out.roots.push_back(ParseEntry(entry, "", 0));
        // The index holds views of the node names and plain node pointers. Both stay valid because
        // names are final by now and the nodes sit on the heap, owned by out.roots.
        RootIndex roots;
        for (const auto& root : out.roots) roots.emplace(root->name, root.get());  // the first of a name
        // A second pass, so a reference may name an object that comes later in the file.
        for (const auto& root : out.roots) ResolveReferences(roots, *root, root->name);
    } catch (const ParseFailure& failure) {
        out.roots.clear();
        return failure.message;
    }
    return std::nullopt;
}

std::unique_ptr<ObjectNode> DocumentParser::ParseEntry(const Json& entry, const std::string& parentPath, int depth) {
    if (!entry.is_object()) Fail(parentPath, "expected an object entry, got " + Described(entry));
    // Roots have depth 0, so an object at depth 100 is still accepted and one at 101 is refused.
    if (depth > kMaxDepth) Fail(parentPath, "objects nested deeper than " + std::to_string(kMaxDepth));
    return entry.contains("prefab") ? ParseInstance(entry, parentPath) : ParseObject(entry, parentPath, depth);
}

std::unique_ptr<ObjectNode> DocumentParser::ParseObject(const Json& entry, const std::string& parentPath, int depth) {
    auto node = std::make_unique<ObjectNode>();
    // The name is read ahead of the other keys so that their errors can show the object's path
    // wherever "name" stands in the entry. The loop reads it again with the same result.
    if (const auto name = entry.find("name"); name != entry.end()) ParseProperty("name", *name, *node, parentPath);
    const std::string path = ChildPath(parentPath, node->name);
    for (const auto& [key, value] : entry.items()) {
        if (key == "components" || key == "children") {
            if (!value.is_array()) Fail(path, key + ": expected a list, got " + Described(value));
            for (const Json& item : value) {
                if (key == "components") {
                    node->components.push_back(ParseComponent(item, path));
                } else {
                    node->children.push_back(ParseEntry(item, path, depth + 1));
                }
            }
        } else if (!ParseProperty(key, value, *node, path)) {
            Fail(path, "unknown key '" + key + "'");
        }
    }
    return node;
}

// An instance entry may hold only "prefab" and "overrides"; other changes to the object, its name
// included, go through the overrides.
std::unique_ptr<ObjectNode> DocumentParser::ParseInstance(const Json& entry, const std::string& parentPath) {
    const Json& prefab = entry.at("prefab");
    if (!prefab.is_string()) Fail(parentPath, "prefab: expected a template name, got " + Described(prefab));
    const std::string& name = prefab.get_ref<const std::string&>();
    for (const auto& [key, value] : entry.items()) {
        if (key != "prefab" && key != "overrides") Fail(ChildPath(parentPath, name), "unknown key '" + key + "'");
    }
    std::string error;
    const ContentTemplate* source = resources_.Find(name, error);
    if (!source) Fail(ChildPath(parentPath, name), "prefab '" + name + "': " + error);
    // The template is shared by its instances, so overrides must work on a clone and never on the
    // source tree.
    auto root = source->root().Clone();
    if (const auto overrides = entry.find("overrides"); overrides != entry.end()) {
        // From here errors use the root's own name, which may differ from the template name used
        // above.
        ApplyOverrides(*overrides, *root, ChildPath(parentPath, root->name));
    }
    return root;
}

void DocumentParser::ApplyOverrides(const Json& overrides, ObjectNode& root, const std::string& path) {
    if (!overrides.is_object()) Fail(path, "overrides: expected an object, got " + Described(overrides));
    // Every target is found before any override renames something on the way to another.
    struct Target {
        ObjectNode* node;
        // Points into the overrides object, which outlives this list.
        const Json* override;
        std::string path;
    };
    std::vector<Target> targets;
    for (const auto& [key, value] : overrides.items()) {
        ObjectNode* node = root.FindPath(key);
        if (!node) Fail(path, "override path '" + key + "' is not in the prefab");
        // With path "Gate", the key "door/lock" is reported as "Gate/door/lock", and an empty key
        // as "Gate".
        targets.push_back({node, &value, key.empty() ? path : path + "/" + key});
    }
    for (const Target& target : targets) ApplyOverride(*target.override, *target.node, target.path);
}

void DocumentParser::ApplyOverride(const Json& override, ObjectNode& target, const std::string& path) {
    if (!override.is_object()) Fail(path, "override: expected an object, got " + Described(override));
    for (const auto& [key, value] : override.items()) {
        // Anything but "components" is an ordinary property, so an override can change the name,
        // tag, active flag, layer or transform, but cannot add children.
        if (key != "components") {
            if (!ParseProperty(key, value, target, path)) Fail(path, "unknown override '" + key + "'");
            continue;
        }
        if (!value.is_object()) Fail(path, "components: expected an object by type, got " + Described(value));
        for (const auto& [type, fields] : value.items()) {
            const std::string& typeName = type;  // a binding cannot be captured by clang 14
            // Overrides name a component by its type and change one that exists; they do not add
            // components. With two of the same type, the first is taken.
            const auto component = std::find_if(target.components.begin(), target.components.end(),
                                                 [&](const ComponentNode& c) { return c.type->name() == typeName; });
            if (component == target.components.end()) Fail(path, "no component '" + typeName + "' to override");
            if (!fields.is_object()) {
                Fail(path, "component '" + typeName + "': expected an object of fields, got " + Described(fields));
            }
            // SetField replaces a value the prefab had or adds the field if it had none. Fields
            // not named here keep the prefab's values.
            for (const auto& [name, field] : fields.items()) SetField(*component, name, field, path);
        }
    }
}

// False means only that the key is unknown, which lets each caller word that error itself. A known
// key with a bad value throws through Fail.
bool DocumentParser::ParseProperty(const std::string& key, const Json& value, ObjectNode& node, const std::string& path) {
    ReadError error;
    if (key == "name") {
        error = ReadPlain(value, node.name, resources_);
    } else if (key == "tag") {
        error = ReadPlain(value, node.tag, resources_);
    } else if (key == "active") {
        error = ReadPlain(value, node.active, resources_);
    } else if (key == "layer") {
        error = ReadPlain(value, node.layer, resources_);
        // Checked only after a successful read, so a wrong type keeps its own error text.
        if (!error && (node.layer < 0 || node.layer >= kLayerCount)) error = "there are layers 0 to 31 only";
    } else if (key == "transform") {
        ParseTransform(value, node, path);
    } else {
        return false;
    }
    if (error) Fail(path, key + ": " + *error);
    return true;
}

// Only the keys present are written: an override holding just "position" leaves rotation and scale
// as they were.
void DocumentParser::ParseTransform(const Json& transform, ObjectNode& node, const std::string& path) {
    if (!transform.is_object()) Fail(path, "transform: expected an object, got " + Described(transform));
    for (const auto& [key, value] : transform.items()) {
        Vec3* target = key == "position" ? &node.position
                       : key == "rotation" ? &node.rotation
                       : key == "scale"    ? &node.scale
                                           : nullptr;
        if (!target) Fail(path, "transform: unknown key '" + key + "'");
        if (auto error = ReadPlain(value, *target, resources_)) Fail(path, "transform " + key + ": " + *error);
    }
}

ComponentNode DocumentParser::ParseComponent(const Json& entry, const std::string& path) {
    if (!entry.is_object()) Fail(path, "component: expected an object, got " + Described(entry));
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) Fail(path, "a component without a \"type\" text");
    const std::string& typeName = type->get_ref<const std::string&>();
    ComponentNode component;
    // The type is settled before the fields are read, because SetField needs it to find their
    // binders, whatever the order of keys in the entry.
    component.type = resources_.registry().Find(typeName);
    if (!component.type) Fail(path, "unknown component '" + typeName + "'");
    for (const auto& [name, value] : entry.items()) {
        // "type" must be skipped, or SetField would look for a field of that name.
        if (name != "type") SetField(component, name, value, path);
    }
    return component;
}

void DocumentParser::SetField(ComponentNode& component, const std::string& name, const Json& value,
                              const std::string& path) {
    const auto fail = [&](const std::string& what) { Fail(path, "component '" + component.type->name() + "'" + what); };
    // The switch lives on the node and not in the class, so it is handled before the field lookup;
    // a class field called "enabled" could not be reached from a file.
    if (name == "enabled") {
        if (auto error = ReadPlain(value, component.enabled, resources_)) fail(" enabled: " + *error);
        return;
    }
    const FieldBinder* binder = component.type->FindField(name);
    if (!binder) fail(": unknown field '" + name + "'");
    FieldNode field{name, nullptr, {}};
    FieldReadContext context(resources_);
    // The binder writes plain data into field.value and leaves its references in the context as
    // paths, since their targets may not be parsed yet.
    if (auto error = binder->Read(ContentValue(value), context, field.value)) fail(" field '" + name + "': " + *error);
    for (ReferenceRequest& request : context.TakeReferences()) {
        // An empty path means no target on purpose; such a reference is stored as resolved with a
        // null target. This is worked out before the request is moved from on the next line.
        const bool none = request.path.empty();
        field.references.push_back({std::move(request), nullptr, none});
    }
    // An override replaces the prefab's value.
    const auto existing = std::find_if(component.fields.begin(), component.fields.end(),
                                       [&](const FieldNode& f) { return f.name == name; });
    // The whole field is replaced, so references from the earlier value go with it and are not
    // looked up later.
    if (existing != component.fields.end()) {
        *existing = std::move(field);
    } else {
        component.fields.push_back(std::move(field));
    }
}

// Walks one root and its descendants and fills in the targets still open. It must run after the
// roots are complete, since the stored pointers refer to nodes in that tree.
void DocumentParser::ResolveReferences(const RootIndex& roots, ObjectNode& node, const std::string& path) {
    for (ComponentNode& component : node.components) {
        for (FieldNode& field : component.fields) {
            const auto fail = [&](const std::string& what) {
                Fail(path, "component '" + component.type->name() + "' field '" + field.name + "': " + what);
            };
            for (ReferenceNode& reference : field.references) {
                // Skips references left empty and those that already have their target; their
                // paths are not searched from this file's roots.
                if (reference.resolved) continue;
                const ReferenceRequest& request = reference.request;
                const ObjectNode* target = FindByPath(roots, request.path);
                if (!target) fail("no object at '" + request.path + "'");
                // Without an accepts test any object will do. Otherwise one component on the
                // target must pass, judged by its class's sample, because no real component exists
                // yet.
                const bool fits = !request.accepts ||
                                  std::any_of(target->components.begin(), target->components.end(),
                                              [&](const ComponentNode& c) { return c.type->Satisfies(request.accepts); });
                if (!fits) {
                    // The wanted class may be one that was not registered, such as a shared base;
                    // its name is then empty and "matching" stands in.
                    const std::string wanted = resources_.registry().NameOf(request.component);
                    fail("'" + request.path + "' has no " + (wanted.empty() ? "matching" : wanted) + " component");
                }
                const std::string& call = request.call;
                // The call may be offered by any component on the target, not just the one that
                // passed the accepts test.
                if (!call.empty() && std::none_of(target->components.begin(), target->components.end(),
                                                  [&](const ComponentNode& c) { return c.type->Offers(call); })) {
                    fail("'" + request.path + "' has no method '" + call + "'");
                }
                // A non-owning pointer: it holds only as long as the tree in out.roots does.
                reference.target = target;
                reference.resolved = true;
            }
        }
    }
    for (const auto& child : node.children) ResolveReferences(roots, *child, ChildPath(path, child->name));
}

// Never returns, and callers rely on it: they use the value they just tested without another
// check. For file "a.json" and path "Gate" the text begins "a.json: object 'Gate': "; an empty
// path leaves the object part out.
void DocumentParser::Fail(const std::string& path, const std::string& what) const {
    throw ParseFailure{path.empty() ? file_ + ": " + what : file_ + ": object '" + path + "': " + what};
}

}  // namespace engine
