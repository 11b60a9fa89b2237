#pragma once
// A ball joint whose swing stays inside a cone and whose twist about `axis` is limited: a
// shoulder, a hip, a neck.
#include "engine/physics/Joint.h"

namespace engine {

class ConeTwistJoint : public Joint {
public:
    float swingLimit1 = 45.0f;  // degrees
    float swingLimit2 = 45.0f;  // degrees
    float twistLimit = 20.0f;   // degrees

    JointLimits limits() const override;
    static void Describe(FieldList<ConeTwistJoint>& fields);
};

}  // namespace engine
