#pragma once
// A template read from a content file: builds a fresh copy of its object tree each time, with
// the copy's references pointing into the copy. A template may leave a required field to the
// scene that places it, so its rules are checked on each copy it builds by itself: a component
// that breaks one stays switched off, with one error line naming the file.
#include <memory>
#include <string>

#include "engine/content/ObjectNode.h"
#include "engine/core/Template.h"

namespace engine {

class ContentTemplate final : public Template {
public:
    ContentTemplate(std::unique_ptr<ObjectNode> root, std::string file)
        : root_(std::move(root)), file_(std::move(file)) {}

    GameObject& Build(Scene& scene) const override;
    const ObjectNode& root() const { return *root_; }

private:
    std::unique_ptr<ObjectNode> root_;
    std::string file_;
};

}  // namespace engine
