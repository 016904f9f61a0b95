/*
 * Filters the objects that enter a volume by tag and raises events for those that match. When
 * multiple triggers are off, triggeredObjects remembers who has counted: entering adds an object,
 * while leaving, DestroyObject or ClearTriggeredObjects removes it. The volume's collider is made
 * a trigger at the start.
 */
#include "Runtime/Interaction/Triggers/ObjectTrigger.h"

#include "Engine/Physics/Collider.h"

namespace ORV {

using namespace Engine;

void ObjectTrigger::DestroyObject(SceneObject* objectToDestroy) {
    if (!objectToDestroy) return;
    Log().Info("Manually destroying {0}", objectToDestroy->name);
    Forget(*objectToDestroy);
    objectToDestroy->SetActive(false);
}

void ObjectTrigger::Describe(Type<ObjectTrigger>& type) {
    type.Group("Trigger Settings");
    type.Field("triggerTags", &ObjectTrigger::triggerTags).Tooltip("The tags that count; with none, nothing does");
    // Affects matching only; adding and removing tags compare the exact spelling.
    type.Field("caseSensitive", &ObjectTrigger::caseSensitive);
    type.Field("allowMultipleTriggers", &ObjectTrigger::allowMultipleTriggers)
        .Tooltip("When off, an object counts once until it leaves");
    type.Field("destroyTriggeringObject", &ObjectTrigger::destroyTriggeringObject)
        .Tooltip("Deactivates a matching object after the events");

    type.Group("Debug Settings");
    type.Field("logTriggerEvents", &ObjectTrigger::logTriggerEvents);

    type.Group("Events");
    type.Field("onObjectTriggered", &ObjectTrigger::onObjectTriggered);
    type.Field("onTagTriggered", &ObjectTrigger::onTagTriggered);
    type.Field("onTriggered", &ObjectTrigger::onTriggered);
    type.Field("onObjectExited", &ObjectTrigger::onObjectExited).Tooltip("A matching object has moved out");

    type.State("triggeredObjects", &ObjectTrigger::triggeredObjects);

    type.Operation("AddTriggerTag", &ObjectTrigger::AddTriggerTag);
    type.Operation("RemoveTriggerTag", &ObjectTrigger::RemoveTriggerTag);
    type.Operation("ContainsTriggerTag", &ObjectTrigger::ContainsTriggerTag);
    type.Operation("ClearTriggeredObjects", &ObjectTrigger::ClearTriggeredObjects);
    type.Operation("DestroyObject", &ObjectTrigger::DestroyObject);
}

void ObjectTrigger::OnTriggerEnter(Collider& other) {
    SceneObject& visitor = other.Object();
    // With multiple triggers off, this also ignores a second collider of an object that has
    // already counted.
    if (!allowMultipleTriggers && Contains(triggeredObjects, &visitor)) return;
    if (!ContainsTriggerTag(visitor.tag))
        return Log().Info("{0} with tag '{1}' entered but didn't match any trigger tags", visitor.name, visitor.tag);

    // Recorded before the events, so that a listener calling DestroyObject or
    // ClearTriggeredObjects finds the entry and can remove it.
    if (!allowMultipleTriggers) triggeredObjects.emplace_back(&visitor);
    Log().Info("{0} with tag '{1}' entered trigger", visitor.name, visitor.tag);
    onObjectTriggered.Raise(&visitor);
    onTagTriggered.Raise(visitor.tag);
    onTriggered.Raise();

    if (!destroyTriggeringObject) return;
    Log().Info("Destroying {0}", visitor.name);
    // Comes last, so the listeners have run before the object is deactivated here.
    visitor.SetActive(false);
}

void ObjectTrigger::OnTriggerExit(Collider& other) {
    SceneObject& visitor = other.Object();
    // Done whatever the tag is, since it may have changed since the object entered, and before the
    // event, so that listeners find the object able to count again.
    Forget(visitor);
    if (ContainsTriggerTag(visitor.tag)) onObjectExited.Raise(&visitor);
}

void ObjectTrigger::Forget(const SceneObject& visitor) {
    // Entries that have become empty are dropped along the way, which keeps the list from
    // collecting them.
    std::erase_if(triggeredObjects, [&](const SceneObject* entry) { return !entry || entry == &visitor; });
}

} // namespace ORV
