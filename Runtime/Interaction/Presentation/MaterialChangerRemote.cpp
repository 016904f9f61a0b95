/*
 * Passes requests on to a MaterialChanger that is known only by its object's name. The public
 * calls all end in Call, which looks the changer up, runs the chosen operation on it and raises
 * one of two events. No pointer is kept between calls, so the target may be destroyed, replaced or
 * renamed in the meantime, and the next call works with whatever then bears the name.
 */
#include "Runtime/Interaction/Presentation/MaterialChangerRemote.h"

#include "Engine/Scene/World.h"

namespace ORV {

using namespace Engine;

// ChangeMaterials is overloaded; the parameter type of Call selects the version without arguments,
// which uses the changer's own target and material.
void MaterialChangerRemote::CallChangeMaterials() { Call(&MaterialChanger::ChangeMaterials, "ChangeMaterials"); }

void MaterialChangerRemote::CallRestoreOriginalMaterials() {
    Call(&MaterialChanger::RestoreOriginalMaterials, "RestoreOriginalMaterials");
}

// The new name stays in `targetObjectName`, so later calls without a name go to the same object,
// even if this one fails.
void MaterialChangerRemote::SetTargetAndChangeMaterials(std::string newTargetName) {
    targetObjectName = std::move(newTargetName);
    CallChangeMaterials();
}

void MaterialChangerRemote::SetTargetAndRestoreMaterials(std::string newTargetName) {
    targetObjectName = std::move(newTargetName);
    CallRestoreOriginalMaterials();
}

MaterialChanger* MaterialChangerRemote::GetTargetMaterialChanger() const {
    // An empty name counts as no target and is not searched for.
    const SceneObject* target = targetObjectName.empty() ? nullptr : FindObject(targetObjectName);
    return target ? target->GetComponent<MaterialChanger>() : nullptr;
}

void MaterialChangerRemote::Describe(Type<MaterialChangerRemote>& type) {
    type.Field("targetObjectName", &MaterialChangerRemote::targetObjectName);
    type.Field("logOperations", &MaterialChangerRemote::logOperations);
    type.Field("onRemoteChangeSuccess", &MaterialChangerRemote::onRemoteChangeSuccess);
    type.Field("onRemoteChangeFailed", &MaterialChangerRemote::onRemoteChangeFailed);

    type.Operation("CallChangeMaterials", &MaterialChangerRemote::CallChangeMaterials);
    type.Operation("CallRestoreOriginalMaterials", &MaterialChangerRemote::CallRestoreOriginalMaterials);
    type.Operation("SetTargetAndChangeMaterials", &MaterialChangerRemote::SetTargetAndChangeMaterials);
    type.Operation("SetTargetAndRestoreMaterials", &MaterialChangerRemote::SetTargetAndRestoreMaterials);
    type.Operation("IsTargetValid", &MaterialChangerRemote::IsTargetValid);
    type.Operation("GetTargetMaterialChanger", &MaterialChangerRemote::GetTargetMaterialChanger);
}

// Raises exactly one of the two events per call. The log line comes first, so it precedes whatever
// the listeners log.
void MaterialChangerRemote::Call(bool (MaterialChanger::*operation)(), std::string_view operationName) const {
    MaterialChanger* changer = GetTargetMaterialChanger();
    if (!changer) {
        ExplainMissingTarget();
        return onRemoteChangeFailed.Raise();
    }
    (changer->*operation)(); // A refusal is the changer's to log; the remote has reached it.
    Log().Info("Successfully called {0}() on '{1}'", operationName, targetObjectName);
    onRemoteChangeSuccess.Raise();
}

// Goes through the steps of the lookup again to find the one that failed. The order matters: the
// last message holds only once the name is known to be filled in and its object to exist.
void MaterialChangerRemote::ExplainMissingTarget() const {
    if (targetObjectName.empty()) Log().Error("Target object name is empty!");
    else if (!FindObject(targetObjectName)) Log().Error("No active object named '{0}' was found!", targetObjectName);
    else Log().Error("Object '{0}' has no MaterialChanger component!", targetObjectName);
}

} // namespace ORV
