/*
 * Builds the readable list of what an experience demands, and publishes its fields and calls by
 * name through the engine's type system. Members inherited from SceneReference and
 * PlayerRequirements are registered beside the struct's own, so the described type looks flat.
 */
#include "Runtime/SceneManagement/ExperienceDefinition.h"

#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

std::string ExperienceDefinition::GetRequirementsString() const {
    // The general requirements come first and the named features follow in their stored order.
    // Both go into a local list, so requiredFeatures itself is not changed.
    std::vector<std::string> items = RequirementItems();
    items.insert(items.end(), requiredFeatures.begin(), requiredFeatures.end());
    return Join(items, ", ");
}

// A new member stays unknown to the type system until it is registered here.
void ExperienceDefinition::Describe(Type<ExperienceDefinition>& type) {
    using Self = ExperienceDefinition;
    type.Field("experienceId", &Self::experienceId);
    type.Field("experienceName", &Self::experienceName);
    type.Field("description", &Self::description).Multiline();
    type.Field("previewImage", &Self::previewImage);
    type.Field("scenePath", &Self::scenePath).Tooltip("Path to the scene asset (should be in build settings)");
    type.Field("sceneBuildIndex", &Self::sceneBuildIndex).Tooltip("Used in place of the path when 0 or more");
    type.Field("minPlayers", &Self::minPlayers).Range(1, 20);
    type.Field("maxPlayers", &Self::maxPlayers).Range(1, 20);
    type.Field("requiresVR", &Self::requiresVR);
    type.Field("supportsDesktop", &Self::supportsDesktop);
    type.Field("requiredFeatures", &Self::requiredFeatures);
    type.Field("estimatedDurationMinutes", &Self::estimatedDurationMinutes);
    type.Field("difficultyLevel", &Self::difficultyLevel).Range(1, 5);
    type.Field("categories", &Self::categories);

    type.Operation("IsCompatible", &Self::IsCompatible);
    type.Operation("GetSceneIdentifier", &Self::GetSceneIdentifier);
    type.Operation("ValidateScene", &Self::ValidateScene);
    type.Operation("GetRequirementsString", &Self::GetRequirementsString);
}

} // namespace ORV
