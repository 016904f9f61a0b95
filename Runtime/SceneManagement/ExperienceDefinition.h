#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Types/Type.h"
#include "Runtime/SceneManagement/Catalogue.h"

namespace ORV {

/// One training scene that the lobby can offer. Its id is the key of every transition.
struct ExperienceDefinition : SceneReference, PlayerRequirements {
    std::string experienceId;
    std::string experienceName;
    std::string description;
    std::shared_ptr<Engine::Texture> previewImage;
    std::vector<std::string> requiredFeatures;
    float estimatedDurationMinutes = 10;
    int difficultyLevel = 3;
    std::vector<std::string> categories;

    bool IsCompatible(int playerCount, bool isVR) const {
        return AdmitsPlayers(playerCount) && (isVR || RunsOnDesktop());
    }

    /// Whether it names a scene, not whether that scene exists.
    bool ValidateScene() const { return NamesAScene(); }
    std::string GetRequirementsString() const;

    static void Describe(Engine::Type<ExperienceDefinition>& type);
};

using ExperiencePtr = std::shared_ptr<const ExperienceDefinition>;
using ExperienceList = std::vector<ExperiencePtr>;

/// For the log.
inline std::string NameOr(const ExperiencePtr& experience, std::string_view none) {
    return experience ? experience->experienceName : std::string(none);
}

} // namespace ORV
