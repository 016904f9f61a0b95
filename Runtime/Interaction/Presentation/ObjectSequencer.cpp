/*
 * Checks the clock every frame and, when the interval is over, hides the current object and shows
 * the next.
 */
#include "Runtime/Interaction/Presentation/ObjectSequencer.h"

using namespace Engine;

void ObjectSequencer::Describe(Type<ObjectSequencer>& type) {
    type.Field("objectsToEnable", &ObjectSequencer::objectsToEnable);
    type.Field("interval", &ObjectSequencer::interval).Tooltip("Seconds for which each is shown");
}

void ObjectSequencer::OnUpdate() {
    if (Time::Now() >= nextSwitchTime) SwitchObject();
}

void ObjectSequencer::SwitchObject() {
    ShowCurrent(false);
    // With three objects the index runs 0, 1, 2, 0. An empty list keeps it at 0.
    if (++currentIndex >= CountOf(objectsToEnable)) currentIndex = 0;
    ShowCurrent(true);
    // Counted from this switch and not from when it was due, so a long frame delays later switches
    // instead of bunching them.
    nextSwitchTime = Time::Now() + interval;
}

void ObjectSequencer::ShowCurrent(bool on) const {
    if (SceneObject* current = EntryAt(objectsToEnable, currentIndex)) current->SetActive(on);
}
