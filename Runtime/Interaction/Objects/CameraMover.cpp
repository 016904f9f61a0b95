/*
 * Steps through a list of poses by index and copies the chosen one onto the moved object. Both
 * stepping methods only work out an index; MoveToTransformAtIndex checks and stores it.
 */
#include "Runtime/Interaction/Objects/CameraMover.h"

using namespace Engine;

void CameraMover::MoveToNextTransform() {
    // With three entries, index 2 leads to 3, which is no index, so it wraps to 0. In an empty
    // list that 0 is refused too.
    MoveToTransformAtIndex(IsIndexOf(transforms, currentIndex + 1) ? currentIndex + 1 : 0);
}

void CameraMover::MoveToPreviousTransform() {
    // At 0 the count stands in for the index: with three entries, 3 - 1 gives 2. An empty list
    // gives -1, which is refused.
    MoveToTransformAtIndex((currentIndex > 0 ? currentIndex : CountOf(transforms)) - 1);
}

void CameraMover::MoveToTransformAtIndex(int index) {
    if (!IsIndexOf(transforms, index)) return;
    // Stored before the entry is looked up, so an empty entry still counts as a step and the next
    // call goes past it.
    currentIndex = index;
    MoveCameraToIndex(index);
}

void CameraMover::Describe(Type<CameraMover>& type) {
    type.Field("transforms", &CameraMover::transforms);
    type.Field("Camera", &CameraMover::Camera).Tooltip("The object that is moved");

    type.State("CurrentIndex", &CameraMover::currentIndex);

    type.Operation("MoveToNextTransform", &CameraMover::MoveToNextTransform);
    type.Operation("MoveToPreviousTransform", &CameraMover::MoveToPreviousTransform);
    type.Operation("MoveToTransformAtIndex", &CameraMover::MoveToTransformAtIndex);
}

void CameraMover::MoveCameraToIndex(int index) const {
    const SceneObject* place = EntryAt(transforms, index);
    if (Camera && place) Camera->SetPose(place->GetPose());
}
