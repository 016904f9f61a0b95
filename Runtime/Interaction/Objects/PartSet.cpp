/*
 * Saves the state of each object under a root and puts it back on request. Capture and reset both
 * walk the hierarchy with inactive parts included, so parts that were switched off are restored
 * too. The reset makes two passes, first over poses and scales, then over the active flags.
 */
#include "Runtime/Interaction/Objects/PartSet.h"

namespace ORV {

using namespace Engine;

namespace {

ObjectState CaptureObjectState(const SceneObject& part) {
    return {part.Position(), part.Rotation(), part.LocalScale(), part.IsActiveSelf()};
}

} // namespace

void ObjectState::Describe(Type<ObjectState>& type) {
    type.Field("initialPosition", &ObjectState::initialPosition);
    type.Field("initialRotation", &ObjectState::initialRotation);
    type.Field("initialScale", &ObjectState::initialScale);
    type.Field("initiallyEnabled", &ObjectState::initiallyEnabled);
}

void PartSet::ResetToInitialState() {
    if (!rootObject) return;

    // Parents go first, since moving one carries its children along.
    std::vector<std::pair<SceneObject*, bool>> flags;
    for (SceneObject* part : rootObject->Hierarchy(Include::Inactive)) {
        // Matched by object, not by place in the list, so a part that has been moved under another
        // parent in the hierarchy still gets its own state back.
        const auto entry = std::ranges::find(initialStates, part, [](const auto& it) { return it.first.Get(); });
        if (entry == initialStates.end()) continue;
        const ObjectState& state = entry->second;
        part->SetPose({state.initialPosition, state.initialRotation});
        part->SetLocalScale(state.initialScale);
        // Only collected here, in walk order, so that the second pass can run through the same
        // parts backwards.
        flags.emplace_back(part, state.initiallyEnabled);
    }

    // Children go first, so that nothing wakes only to be switched off, and what wakes finds all in place.
    for (auto flag = flags.rbegin(); flag != flags.rend(); ++flag) flag->first->SetActive(flag->second);
}

void PartSet::SetRootObject(SceneObject* newRoot) {
    rootObject = newRoot;
    // While the object is inactive, the states of the former root stay, and a reset touches only
    // those parts of the new root that are among them.
    if (Object().IsActive()) CaptureInitialStates();
}

void PartSet::Describe(Type<PartSet>& type) {
    type.Field("rootObject", &PartSet::rootObject).Tooltip("It and everything below it is remembered");

    type.Operation("ResetToInitialState", &PartSet::ResetToInitialState);
    type.Operation("SetRootObject", &PartSet::SetRootObject);
}

void PartSet::CaptureInitialStates() {
    if (!rootObject) return;
    // Without this a second capture would have no effect on known parts, since the reset takes the
    // first entry that it finds for each.
    initialStates.clear();
    for (SceneObject* part : rootObject->Hierarchy(Include::Inactive))
        initialStates.emplace_back(part, CaptureObjectState(*part));
}

} // namespace ORV
