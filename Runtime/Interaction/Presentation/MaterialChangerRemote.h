#pragma once

#include "Runtime/Interaction/Presentation/MaterialChanger.h"

namespace ORV {

/// Works the `MaterialChanger` of an object that it finds by name, anew for every call, and so can reach
/// from a template or from another scene.
class MaterialChangerRemote final : public Engine::Component {
public:
    std::string targetObjectName;
    bool logOperations = false;
    Engine::Event<> onRemoteChangeSuccess; ///< The changer was found and asked, whatever it answered.
    Engine::Event<> onRemoteChangeFailed;  ///< There was no such changer.

    void CallChangeMaterials();
    void CallRestoreOriginalMaterials();
    void SetTargetAndChangeMaterials(std::string newTargetName);
    void SetTargetAndRestoreMaterials(std::string newTargetName);

    bool IsTargetValid() const { return GetTargetMaterialChanger() != nullptr; }

    /// Null unless an active object has that name and a changer.
    MaterialChanger* GetTargetMaterialChanger() const;

    static void Describe(Engine::Type<MaterialChangerRemote>& type);

private:
    void Call(bool (MaterialChanger::*operation)(), std::string_view operationName) const;
    void ExplainMissingTarget() const;
    Engine::Logger Log() const { return {logOperations, "MaterialChangerRemote: "}; }
};

} // namespace ORV
