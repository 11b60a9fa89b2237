#pragma once
// A component class as content files know it: its name, how to add one to an object, and the
// fields a file may set.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldBinder.h"

namespace engine {

class Component;
class GameObject;

// A field whose bound value breaks a rule of its class.
struct FieldFault {
    std::string field;
    std::string what;
};

class ComponentType {
public:
    using Adder = std::function<Component&(GameObject&)>;
    using Rule = std::function<ReadError(const Component&)>;
    // `sample` is a default-built instance, asked what it is when a reference wants a component.
    ComponentType(std::string name, Adder add, std::unique_ptr<Component> sample);
    ~ComponentType();
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const std::string& name() const { return name_; }
    Component& AddTo(GameObject& object) const { return add_(object); }
    bool Satisfies(bool (*accepts)(const Component&)) const { return accepts(*sample_); }
    // Whether the class registers a call of this name (calls are registered when it is built).
    bool Offers(std::string_view call) const;

    void AddField(std::string name, std::unique_ptr<FieldBinder> binder);
    const FieldBinder* FindField(std::string_view name) const;

    // Rules are checked in the order they were added; the first one broken is the fault.
    void AddCheck(std::string field, Rule rule);
    std::optional<FieldFault> Check(const Component& component) const;

private:
    struct FieldRule {
        std::string field;
        Rule rule;
    };

    std::string name_;
    Adder add_;
    std::unique_ptr<Component> sample_;
    std::map<std::string, std::unique_ptr<FieldBinder>, std::less<>> fields_;
    std::vector<FieldRule> rules_;
};

}  // namespace engine
