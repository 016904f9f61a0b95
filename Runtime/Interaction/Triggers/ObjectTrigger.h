#pragma once

#include <string>
#include <vector>

#include "Engine/Physics/ContactListener.h"
#include "Runtime/Interaction/Triggers/TriggerVolumes.h"

namespace ORV {

/// A trigger volume that reports the objects whose tag it lists. It needs a collider beside it.
class ObjectTrigger final : public Engine::Component, public Engine::ContactListener {
public:
    std::vector<std::string> triggerTags;
    bool caseSensitive = true;
    bool allowMultipleTriggers = true;
    bool destroyTriggeringObject = false;
    bool logTriggerEvents = false;

    Engine::Event<Engine::Ref<Engine::SceneObject>> onObjectTriggered;
    Engine::Event<std::string> onTagTriggered; ///< With the object's own spelling.
    Engine::Event<> onTriggered;
    Engine::Event<Engine::Ref<Engine::SceneObject>> onObjectExited;

    void AddTriggerTag(std::string_view tag) { AddTag(triggerTags, tag); }
    void RemoveTriggerTag(std::string_view tag) { RemoveTag(triggerTags, tag); }
    bool ContainsTriggerTag(std::string_view tag) const { return ListsTag(triggerTags, tag, caseSensitive); }

    /// Lets every object count again.
    void ClearTriggeredObjects() { triggeredObjects.clear(); }

    /// Deactivates it, and lets it count again.
    void DestroyObject(Engine::SceneObject* objectToDestroy);

    static void Describe(Engine::Type<ObjectTrigger>& type);

private:
    void OnStart() override { RequireTriggerCollider(*this); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void Forget(const Engine::SceneObject& visitor);
    Engine::Logger Log() const { return {logTriggerEvents, "ObjectTrigger on {0}: ", Name()}; }

    std::vector<Engine::Ref<Engine::SceneObject>> triggeredObjects;
};

} // namespace ORV
