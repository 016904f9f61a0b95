#pragma once

#include "Engine/Graphics/Texture.h"
#include "Runtime/SceneManagement/ExperienceModule.h"

namespace ORV {

enum class ModuleProgressionMode { Sequential, InstructorControlled, Adaptive, UserChoice };

/// A course: modules with prerequisites. It keeps no progress; each query is given the completed ids.
class CompositeExperience final : public Engine::Asset, public PlayerRequirements {
public:
    using Ids = std::vector<std::string>;

    std::string compositeExperienceId;
    std::string experienceName;
    std::string description;
    std::shared_ptr<Engine::Texture> previewImage;
    ModuleList modules;
    ModuleProgressionMode defaultProgressionMode = ModuleProgressionMode::InstructorControlled;
    float estimatedTotalDurationMinutes = 30;
    int difficultyLevel = 3;
    std::vector<std::string> categories;

    ModulePtr GetModuleById(std::string_view id) const;

    /// Those whose prerequisites are met, completed or not, in authored order.
    ModuleList GetAvailableModules(const Ids& completed) const;

    /// Where somebody chooses, the first available module; otherwise the first by `sequentialOrder` that
    /// is available and not completed. Null when there is none.
    ModulePtr GetNextModule(const Ids& completed, ModuleProgressionMode mode) const;

    /// Whether every required module is completed.
    bool IsComplete(const Ids& completed) const;

    /// From 0 to 1, over all modules, required or not.
    float GetCompletionPercentage(const Ids& completed) const;

    /// Logs every fault it finds.
    bool ValidateAllModules() const;
    std::string GetRequirementsString() const;

    static void Describe(Engine::Type<CompositeExperience>& type);
};

using CompositePtr = std::shared_ptr<const CompositeExperience>;

} // namespace ORV
