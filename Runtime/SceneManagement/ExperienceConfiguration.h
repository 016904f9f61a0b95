#pragma once

#include "Runtime/SceneManagement/ExperienceDefinition.h"

namespace ORV {

/// The catalogue of the experiences that can be loaded.
class ExperienceConfiguration final : public Engine::Asset {
public:
    ExperienceList availableExperiences;
    std::string defaultExperienceId;
    bool validateScenesOnStartup = true;

    /// The first with that id, or null.
    ExperiencePtr GetExperienceById(std::string_view id) const;
    ExperienceList GetExperiencesForPlayerCount(int playerCount) const;

    /// Those whose `requiresVR` equals `isVR`.
    ExperienceList GetExperiencesForVR(bool isVR) const;

    /// Logs every experience that names no scene.
    bool ValidateAllScenes() const;

    static void Describe(Engine::Type<ExperienceConfiguration>& type);
};

} // namespace ORV
