#pragma once
// One designer-set field of a component class: reads the file's value once, when the file is
// read, and writes it into each component built from that file.
#include <memory>

#include "engine/content/AssetReader.h"
#include "engine/content/ContentValue.h"
#include "engine/content/FieldReadContext.h"
#include "engine/content/TargetCursor.h"

namespace engine {

class Component;

// A value read for one field, ready to be written into a component.
class FieldValue {
public:
    virtual ~FieldValue() = default;
    // `targets` holds the objects the value's references resolved to, in reading order.
    virtual void Apply(Component& component, TargetCursor& targets) const = 0;
};

class FieldBinder {
public:
    virtual ~FieldBinder() = default;
    virtual ReadError Read(const ContentValue& value, FieldReadContext& context,
                           std::shared_ptr<const FieldValue>& out) const = 0;
};

}  // namespace engine
