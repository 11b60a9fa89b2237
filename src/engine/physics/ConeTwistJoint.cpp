/*
 * Hands the three angle fields, still in degrees, to the joint code as cone-twist limits, and
 * lists them after the fields that all joints share.
 */
#include "engine/physics/ConeTwistJoint.h"

#include "engine/content/FieldList.h"

namespace engine {

JointLimits ConeTwistJoint::limits() const { return JointLimits::ConeTwist(swingLimit1, swingLimit2, twistLimit); }

void ConeTwistJoint::Describe(FieldList<ConeTwistJoint>& fields) {
    DescribeJoint(fields);
    fields.field("swingLimit1", &ConeTwistJoint::swingLimit1)
        .field("swingLimit2", &ConeTwistJoint::swingLimit2)
        .field("twistLimit", &ConeTwistJoint::twistLimit);
}

}  // namespace engine
