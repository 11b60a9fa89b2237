#pragma once
// A template read from a content file: builds a fresh copy of its object tree each time, with
// the copy's references pointing into the copy.
#include <memory>

#include "engine/content/ObjectNode.h"
#include "engine/core/Template.h"

namespace engine {

class ContentTemplate final : public Template {
public:
    explicit ContentTemplate(std::unique_ptr<ObjectNode> root) : root_(std::move(root)) {}

    GameObject& Build(Scene& scene) const override;
    const ObjectNode& root() const { return *root_; }

private:
    std::unique_ptr<ObjectNode> root_;
};

}  // namespace engine
