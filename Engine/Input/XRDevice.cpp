/*
 * Gives access to a hand's joints, which count only while the hand is tracked; `Place` fills in
 * just the pinching two.
 */
#include "Engine/Input/XRDevice.h"

#include "Engine/Core/Lists.h"

namespace Engine {

void HandInput::Place(const Pose& at) {
    tracked = true;
    pose = at;
    for (const HandJoint joint : {HandJoint::ThumbTip, HandJoint::IndexTip}) joints[static_cast<int>(joint)] = at;
}

std::optional<Pose> HandInput::Joint(HandJoint joint) const {
    return tracked ? EntryAt(joints, static_cast<int>(joint)) : std::nullopt;
}

} // namespace Engine
