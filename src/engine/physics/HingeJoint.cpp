/*
 * Passes the two angles, in degrees, as hinge limits, and lists them after the fields that all
 * joints share.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/content/FieldList.h"

namespace engine {

JointLimits HingeJoint::limits() const { return JointLimits::Hinge(lowerLimit, upperLimit); }

void HingeJoint::Describe(FieldList<HingeJoint>& fields) {
    DescribeJoint(fields);
    fields.field("lowerLimit", &HingeJoint::lowerLimit).field("upperLimit", &HingeJoint::upperLimit);
}

}  // namespace engine
