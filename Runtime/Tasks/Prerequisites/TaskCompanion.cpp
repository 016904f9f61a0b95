/*
 * Finds the task and sequence manager that a companion needs, hands over to the derived class, and
 * gives it access to the run's shared data.
 */
#include "Runtime/Tasks/Prerequisites/TaskCompanion.h"

namespace ORV {

using namespace Engine;

void TaskCompanion::Share(std::string_view key, const Value& value) const {
    if (sequenceManager) sequenceManager->SetSharedData(key, value);
}

bool TaskCompanion::IsFlagSet(std::string_view key) const {
    return sequenceManager && sequenceManager->GetSharedData(key, false);
}

void TaskCompanion::OnCreate() {
    if (!targetTask) targetTask = GetComponent<ORVTask>();
    if (!targetTask) {
        LogError("{0} on {1} cannot find ORVTask component!", GetType().name, Name());
        return SetEnabled(false);
    }
    sequenceManager = ORVSequenceManager::NearestTo(*this);
    if (!sequenceManager) {
        OnMissingManager();
        return SetEnabled(false);
    }
    // Reached only with both found, so derived set-up code can use them untested.
    OnSetUp();
}

} // namespace ORV
