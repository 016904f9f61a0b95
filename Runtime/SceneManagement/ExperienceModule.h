#pragma once

#include "Runtime/SceneManagement/Catalogue.h"
#include "Runtime/Tasks/TaskGraphData.h"

namespace ORV {

enum class ModuleType { Tutorial, Guided, Sandbox, Assessment, Review, Challenge };

/// One step of a course. It is started as the catalogue's experience whose id is `moduleId`; its own
/// scene fields are only validated.
struct ExperienceModule : SceneReference {
    std::string moduleId;
    std::string moduleName;
    std::string description;
    std::vector<std::string> prerequisiteModuleIds;
    bool isRequired = true;
    int sequentialOrder = 1;
    ModuleType moduleType = ModuleType::Guided;
    float estimatedDurationMinutes = 10;
    int difficultyLevel = 3;
    std::shared_ptr<TaskGraphData> taskGraph;

    bool CanStart(const std::vector<std::string>& completedIds) const;

    /// A missing graph is only a warning: the scene's manager then runs its own.
    bool ValidateModule() const;

    static void Describe(Engine::Type<ExperienceModule>& type);
};

using ModulePtr = std::shared_ptr<const ExperienceModule>;
using ModuleList = std::vector<ModulePtr>;

} // namespace ORV
