/*
 * Puts its object each frame at the pose of a hand joint, shifted by an offset that turns with the
 * joint. An update first needs a hand tracker, then a pose for the chosen joint; while either is
 * lacking, the object stays where it is. The tracker is remembered by id and looked up again at
 * each update.
 */
#include "Assets/_Module1/Scripts/Drawing/FingerSharpie.h"

#include <algorithm>

#include "Engine/Scene/World.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

void FingerSharpie::Describe(Type<FingerSharpie>& type) {
    type.ExecutionOrder(kTrackingOrder);
    type.Field("handedness", &FingerSharpie::handedness);
    type.Field("joint", &FingerSharpie::joint);
    type.Field("worldOffset", &FingerSharpie::worldOffset).Tooltip("Metres from the joint, along the joint's own axes");
    type.State("subsystem", &FingerSharpie::subsystem);
}

void FingerSharpie::OnUpdate() {
    if (!FindSubsystem()) return;
    const std::optional<Pose> pose = Use<XRDevice>().Hand(handedness).Joint(joint);
    if (!pose) return;
    if (!std::exchange(loggedTracking, true))
        LogInfo("[FingerSharpie] {0} {1} tracked at {2}", handedness, joint, pose->position);
    Object().SetPose({pose->position + pose->rotation * worldOffset, pose->rotation});
}

bool FingerSharpie::FindSubsystem() {
    const std::vector<HandTracker>& trackers = Use<XRDevice>().handTrackers;
    const auto cached = std::ranges::find(trackers, subsystem, &HandTracker::id);
    // A tracker that has stopped is given up as soon as another runs. If none runs, the first is
    // taken, and the next update searches again.
    if (!subsystem.empty() && cached != trackers.end() && cached->running) return true;
    if (trackers.empty()) return false;
    const auto running = std::ranges::find_if(trackers, &HandTracker::running);
    const HandTracker& chosen = running != trackers.end() ? *running : trackers.front();
    subsystem = chosen.id;
    if (!std::exchange(loggedSubsystem, true))
        LogInfo("[FingerSharpie] Found the hand-tracking subsystem '{0}' (running={1})", chosen.id, chosen.running);
    return true;
}

} // namespace ORV::Module1::Drawing
