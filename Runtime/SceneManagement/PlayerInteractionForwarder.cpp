/*
 * Funnels trigger contacts and designer-wired calls into the session hub as plain strings. The
 * named operations all end in TriggerInteraction and differ only in how they build the string.
 * Contacts take a separate path, to the hub's enter and exit calls. Both paths need the hub that
 * OnStart stores.
 */
#include "Runtime/SceneManagement/PlayerInteractionForwarder.h"

#include "Runtime/Session/ORVManager.h"
#include "Runtime/Tasks/ORVTask.h"

namespace ORV {

using namespace Engine;

void PlayerInteractionForwarder::TriggerInteraction(const std::string& interactionName) {
    if (!hub) return Log().Warning("Cannot trigger interaction '{0}' - no ORVManager found", interactionName);
    Log().Info("Triggering interaction: {0}", interactionName);
    hub->TriggerPlayerInteraction(interactionName);
}

void PlayerInteractionForwarder::TriggerInteractionWithObject(const SceneObject* other) {
    if (other) TriggerInteraction(other->name);
}

void PlayerInteractionForwarder::TriggerInteractionWithCollider(const Collider* collider) {
    if (!collider) return;
    const ORVTask* task = collider->GetComponent<ORVTask>();
    // A collider on an object "Handle" with a task named "OpenValve" sends "OpenValve"; without
    // the task it sends "Handle".
    TriggerInteraction(task ? task->taskName : collider->Name());
}

void PlayerInteractionForwarder::InteractWithTask(const std::string& taskName, const std::string& interactionName) {
    TriggerInteraction(interactionName.empty() ? taskName : interactionName);
}

void PlayerInteractionForwarder::OnObjectPlaced(const std::string& objectName, const std::string& targetName) {
    // "Cup" placed on "Tray" becomes "Place_Cup_on_Tray", so swapping the two arguments makes a
    // different interaction.
    TriggerInteraction(Format("Place_{0}_on_{1}", objectName, targetName));
}

void PlayerInteractionForwarder::Describe(Type<PlayerInteractionForwarder>& type) {
    using Self = PlayerInteractionForwarder;
    type.Field("logInteractions", &Self::logInteractions).Tooltip("Whether to log interaction events");

    type.Operation("TriggerInteraction", &Self::TriggerInteraction);
    type.Operation("TriggerInteractionWithObject", &Self::TriggerInteractionWithObject);
    type.Operation("TriggerInteractionWithCollider", &Self::TriggerInteractionWithCollider);
    type.Operation("InteractWithTask", &Self::InteractWithTask).Defaults("");
    type.Operation("OnButtonPressed", &Self::OnButtonPressed);
    type.Operation("OnObjectGrabbed", &Self::OnObjectGrabbed);
    type.Operation("OnObjectPlaced", &Self::OnObjectPlaced);
}

// A call that comes before this finds the hub null: TriggerInteraction warns and drops it, and the
// contact handlers return.
void PlayerInteractionForwarder::OnStart() { hub = &ORVManager::Instance(); }

void PlayerInteractionForwarder::OnTriggerEnter(Collider& other) {
    // Unlike TriggerInteraction, a contact without a hub is dropped with no log line.
    if (!hub) return;
    Log().Info("Player entered trigger: {0}", other.Name());
    hub->TriggerPlayerEnter(other.Name());
}

void PlayerInteractionForwarder::OnTriggerExit(Collider& other) {
    if (!hub) return;
    Log().Info("Player exited trigger: {0}", other.Name());
    hub->TriggerPlayerExit(other.Name());
}

} // namespace ORV
