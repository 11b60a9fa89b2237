#pragma once
// A joint that turns only about `axis`, between two angles: a knee, an elbow.
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
    float lowerLimit = -90.0f;  // degrees
    float upperLimit = 0.0f;    // degrees

    JointLimits limits() const override;
    static void Describe(FieldList<HingeJoint>& fields);
};

}  // namespace engine
