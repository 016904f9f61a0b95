/*
 * Looks up and filters the catalogue's list of experiences, passing over null entries. The filters
 * return new lists that share the experiences with the catalogue and keep its order; an empty
 * result means that nothing matched.
 */
#include "Runtime/SceneManagement/ExperienceConfiguration.h"

#include "Engine/Core/Log.h"

namespace ORV {

using namespace Engine;

// An unknown id gives null; `defaultExperienceId` is not used as a fallback.
ExperiencePtr ExperienceConfiguration::GetExperienceById(std::string_view id) const {
    return EntryWith(availableExperiences, &ExperienceDefinition::experienceId, id);
}

// Both bounds are included: an experience for 2 to 4 players is kept for counts of 2 and 4, but
// not for 5.
ExperienceList ExperienceConfiguration::GetExperiencesForPlayerCount(int playerCount) const {
    return EntriesWhere(availableExperiences, [&](const auto& it) { return it.AdmitsPlayers(playerCount); });
}

// `supportsDesktop` plays no part: an experience that requires VR is left out when `isVR` is
// false, even if it has that flag set.
ExperienceList ExperienceConfiguration::GetExperiencesForVR(bool isVR) const {
    return EntriesWhere(availableExperiences, [&](const auto& it) { return it.requiresVR == isVR; });
}

bool ExperienceConfiguration::ValidateAllScenes() const {
    const auto invalid = EntriesWhere(availableExperiences, [](const auto& it) { return !it.ValidateScene(); });
    for (const ExperiencePtr& experience : invalid)
        LogError("Experience '{0}' has invalid scene path: {1}", experience->experienceName, experience->scenePath);
    // An empty catalogue passes.
    return invalid.empty();
}

void ExperienceConfiguration::Describe(Type<ExperienceConfiguration>& type) {
    using Self = ExperienceConfiguration;
    type.Menu("ORV/Experience Configuration", "ExperienceConfiguration");
    type.Field("availableExperiences", &Self::availableExperiences)
        .Tooltip("List of all available experiences that can be loaded");
    type.Field("defaultExperienceId", &Self::defaultExperienceId)
        .Tooltip("Default experience to load if none is specified");
    type.Field("validateScenesOnStartup", &Self::validateScenesOnStartup)
        .Tooltip("Whether to validate all scene paths on startup");

    type.Operation("GetExperienceById", &Self::GetExperienceById);
    type.Operation("GetExperiencesForPlayerCount", &Self::GetExperiencesForPlayerCount);
    type.Operation("GetExperiencesForVR", &Self::GetExperiencesForVR);
    type.Operation("ValidateAllScenes", &Self::ValidateAllScenes);
}

} // namespace ORV
