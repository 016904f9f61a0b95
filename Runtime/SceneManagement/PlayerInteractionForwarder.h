#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactListener.h"

namespace ORV {

class ORVManager;

/// Turns contacts with its trigger volume, and the calls that designers wire to it, into named
/// interactions for the session hub, which passes them to the running task that lists them.
class PlayerInteractionForwarder final : public Engine::Component, public Engine::ContactListener {
public:
    bool logInteractions = true;

    void TriggerInteraction(const std::string& interactionName);

    /// By the object's name.
    void TriggerInteractionWithObject(const Engine::SceneObject* other);

    /// By the name of the task on the collider's object; without one, by the object's name.
    void TriggerInteractionWithCollider(const Engine::Collider* collider);

    /// The task's name only stands in for an empty interaction name; it does not choose the task.
    void InteractWithTask(const std::string& taskName, const std::string& interactionName);
    void OnButtonPressed(const std::string& buttonName) { TriggerInteraction("Button_" + buttonName); }
    void OnObjectGrabbed(const std::string& objectName) { TriggerInteraction("Grab_" + objectName); }
    void OnObjectPlaced(const std::string& objectName, const std::string& targetName);

    static void Describe(Engine::Type<PlayerInteractionForwarder>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Logger Log() const { return {logInteractions}; }

    Engine::Ref<ORVManager> hub;
};

} // namespace ORV
