/*
 * Decides whether a module may start and whether its data is complete enough to use, and publishes
 * the module by name to the type system. Both checks leave the module unchanged; progress comes in
 * as a list of ids from the caller.
 */
#include "Runtime/SceneManagement/ExperienceModule.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/Log.h"

namespace ORV {

using namespace Engine;

bool ExperienceModule::CanStart(const std::vector<std::string>& completedIds) const {
    // An empty prerequisite list passes, since all_of holds for no elements. With prerequisites a
    // and b, the completed ids b, c, a pass and a alone does not; order and extra ids do not
    // matter.
    return std::ranges::all_of(prerequisiteModuleIds, [&](const auto& id) { return Contains(completedIds, id); });
}

bool ExperienceModule::ValidateModule() const {
    // Tested first, so the warning below has a name to print.
    if (moduleId.empty() || moduleName.empty() || !NamesAScene()) return false;
    if (!taskGraph) LogWarning("Module '{0}' has no TaskGraphData assigned", moduleName);
    return true;
}

void ExperienceModule::Describe(Type<ExperienceModule>& type) {
    using Self = ExperienceModule;
    type.Field("moduleId", &Self::moduleId).Tooltip("Also the id of the experience that is loaded for it");
    type.Field("moduleName", &Self::moduleName);
    type.Field("description", &Self::description).Multiline();
    type.Field("scenePath", &Self::scenePath).Tooltip("Scene path for this module (must match ExperienceDefinition)");
    type.Field("sceneBuildIndex", &Self::sceneBuildIndex);
    type.Field("prerequisiteModuleIds", &Self::prerequisiteModuleIds);
    type.Field("isRequired", &Self::isRequired);
    type.Field("sequentialOrder", &Self::sequentialOrder).Tooltip("Order for sequential progression (1-based)");
    type.Field("moduleType", &Self::moduleType);
    type.Field("estimatedDurationMinutes", &Self::estimatedDurationMinutes);
    type.Field("difficultyLevel", &Self::difficultyLevel).Range(1, 5);
    type.Field("taskGraph", &Self::taskGraph);

    type.Operation("CanStart", &Self::CanStart);
    type.Operation("GetSceneIdentifier", &Self::GetSceneIdentifier);
    type.Operation("ValidateModule", &Self::ValidateModule);
}

} // namespace ORV
