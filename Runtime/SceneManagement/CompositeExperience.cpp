/*
 * Answers questions about a course from its authored module list and the completed ids the caller
 * passes in, so no query changes the course. The next module is picked from the available ones,
 * while completion and its fraction look at the whole list. Null entries are passed over, and
 * authored order settles ties.
 */
#include "Runtime/SceneManagement/CompositeExperience.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

namespace ORV {

using namespace Engine;

ModulePtr CompositeExperience::GetModuleById(std::string_view id) const {
    return EntryWith(modules, &ExperienceModule::moduleId, id);
}

ModuleList CompositeExperience::GetAvailableModules(const Ids& completed) const {
    return EntriesWhere(modules, [&](const auto& it) { return it.CanStart(completed); });
}

ModulePtr CompositeExperience::GetNextModule(const Ids& completed, ModuleProgressionMode mode) const {
    ModuleList candidates = GetAvailableModules(completed);
    // Only these two modes drop completed modules and sort. In the others a completed module can
    // be returned again, because the candidates stay as authored.
    if (mode == ModuleProgressionMode::Sequential || mode == ModuleProgressionMode::Adaptive) {
        std::erase_if(candidates, [&](const ModulePtr& it) { return Contains(completed, it->moduleId); });
        // The stable sort keeps authored order among equal values. With A (1) completed and C (3)
        // listed before B (2), both available, B is returned.
        std::ranges::stable_sort(candidates, {}, &ExperienceModule::sequentialOrder);
    }
    return EntryAt(candidates, 0);
}

// Optional modules pass without a look at `completed`, so a course with no required modules, or
// with none at all, counts as complete.
bool CompositeExperience::IsComplete(const Ids& completed) const {
    return std::ranges::all_of(
        Entries(modules), [&](const ModulePtr& it) { return !it->isRequired || Contains(completed, it->moduleId); });
}

float CompositeExperience::GetCompletionPercentage(const Ids& completed) const {
    const ModuleList all = Entries(modules);
    // Counting modules rather than ids keeps unknown or repeated ids in `completed` from raising
    // the result: 3 of 4 modules done gives 0.75. An empty course gives 1, which also avoids a
    // division by zero.
    const ModuleList done = EntriesWhere(all, [&](const auto& it) { return Contains(completed, it.moduleId); });
    return all.empty() ? 1 : static_cast<float>(done.size()) / static_cast<float>(all.size());
}

bool CompositeExperience::ValidateAllModules() const {
    bool valid = true;
    const auto fault = [&](std::string_view pattern, const auto&... details) {
        LogError(pattern, details...);
        valid = false;
    };

    const ModuleList all = Entries(modules);
    // A lookup returns the first module with an id, so a later module with the same id gets back a
    // different pointer. The fault is logged once, however many ids clash.
    if (std::ranges::any_of(all, [&](const ModulePtr& it) { return GetModuleById(it->moduleId) != it; }))
        fault("CompositeExperience '{0}' has duplicate module IDs", experienceName);
    for (const ModulePtr& it : all) {
        if (!it->ValidateModule()) fault("Module '{0}' in experience '{1}' is invalid", it->moduleName, experienceName);
    }
    for (const ModulePtr& it : all) {
        for (const std::string& id : it->prerequisiteModuleIds) {
            if (!GetModuleById(id)) fault("Module '{0}' depends on non-existent module '{1}'", it->moduleName, id);
        }
    }
    return valid;
}

// The default values read "1-4 players, VR Required, ~30 minutes, Difficulty: 3/5".
std::string CompositeExperience::GetRequirementsString() const {
    return Format("{0}, ~{1:F0} minutes, Difficulty: {2}/5", Join(RequirementItems(), ", "),
                  estimatedTotalDurationMinutes, difficultyLevel);
}

void CompositeExperience::Describe(Type<CompositeExperience>& type) {
    using Self = CompositeExperience;
    type.Menu("ORV/Composite Experience", "CompositeExperience");
    type.Field("compositeExperienceId", &Self::compositeExperienceId);
    type.Field("experienceName", &Self::experienceName);
    type.Field("description", &Self::description).Multiline();
    type.Field("previewImage", &Self::previewImage);
    type.Field("modules", &Self::modules);
    // GetNextModule takes its mode as an argument and does not fall back on this field.
    type.Field("defaultProgressionMode", &Self::defaultProgressionMode)
        .Tooltip("A note for designers: the mode is chosen by whoever starts the course");
    type.Field("minPlayers", &Self::minPlayers).Range(1, 20);
    type.Field("maxPlayers", &Self::maxPlayers).Range(1, 20);
    type.Field("requiresVR", &Self::requiresVR);
    type.Field("supportsDesktop", &Self::supportsDesktop);
    type.Field("estimatedTotalDurationMinutes", &Self::estimatedTotalDurationMinutes);
    type.Field("difficultyLevel", &Self::difficultyLevel).Range(1, 5).Tooltip("Overall difficulty level (1-5)");
    type.Field("categories", &Self::categories);

    type.Operation("GetModuleById", &Self::GetModuleById);
    type.Operation("GetAvailableModules", &Self::GetAvailableModules);
    type.Operation("GetNextModule", &Self::GetNextModule);
    type.Operation("IsComplete", &Self::IsComplete);
    type.Operation("GetCompletionPercentage", &Self::GetCompletionPercentage);
    type.Operation("ValidateAllModules", &Self::ValidateAllModules);
    type.Operation("GetRequirementsString", &Self::GetRequirementsString);
}

} // namespace ORV
