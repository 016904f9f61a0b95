/*
 * Looks for modules of a course that cannot run as written, and reports each mistake with its
 * place in the asset. It first maps each id to the earliest module that has it, then uses that map
 * to find modules whose prerequisites block one another. The last pass goes through the modules in
 * order and writes errors for what can never work and warnings for an order that misleads. Empty
 * slots in the list are skipped throughout.
 */
#include "Player/CourseCheck.h"

#include <algorithm>
#include <map>

#include "Engine/Core/Lists.h"
#include "Engine/Core/Text.h"

namespace Player {
namespace {

using namespace Engine;
using ORV::ExperienceModule;

/// The first module of each id, by its place in the course.
std::map<std::string, std::size_t> FirstOfEachId(const ORV::CompositeExperience& course) {
    std::map<std::string, std::size_t> first;
    for (std::size_t index = 0; index < course.modules.size(); ++index) {
        // `emplace` leaves an existing entry alone, which is what makes the earliest module win.
        if (course.modules[index]) first.emplace(course.modules[index]->moduleId, index);
    }
    return first;
}

/// The modules that no order of the course can start, because their prerequisites wait on one another. A
/// prerequisite that names no module is left out here: it is a mistake of its own.
std::vector<bool> WaitForEverAmongThemselves(const ORV::CompositeExperience& course,
                                             const std::map<std::string, std::size_t>& first) {
    std::vector<bool> waiting(course.modules.size());
    for (std::size_t index = 0; index < course.modules.size(); ++index) waiting[index] = !!course.modules[index];
    // Each pass frees the modules that wait for nobody still waiting, until a pass frees none. If
    // A needs nothing, B needs A, and C and D need each other, A and B are freed and C and D
    // remain. A module that needs itself or anything in such a ring remains too.
    for (bool started = true; started;) {
        started = false;
        for (std::size_t index = 0; index < course.modules.size(); ++index) {
            if (!waiting[index]) continue;
            const bool canStart =
                std::ranges::none_of(course.modules[index]->prerequisiteModuleIds, [&](const auto& id) {
                    const auto found = first.find(id);
                    return found != first.end() && waiting[found->second];
                });
            if (canStart) waiting[index] = false, started = true;
        }
    }
    return waiting;
}

/// From a module that waits for ever, the ids that it waits for, one after another, until one comes round again.
std::string WaitingRound(const ORV::CompositeExperience& course, const std::map<std::string, std::size_t>& first,
                         const std::vector<bool>& waiting, std::size_t index) {
    std::vector<std::size_t> path;
    // `index` must be a waiting module. Such a module has at least one waiting prerequisite, or it
    // would have been freed, so every step finds a next one and the walk must come round within
    // the number of modules.
    while (!Contains(path, index)) {
        path.push_back(index);
        for (const std::string& id : course.modules[index]->prerequisiteModuleIds) {
            const auto found = first.find(id);
            if (found == first.end() || !waiting[found->second]) continue;
            index = found->second;
            break;
        }
    }
    std::vector<std::string> ids;
    for (const std::size_t step : path) ids.push_back(course.modules[step]->moduleId);
    // The id that came round closes the text. If E needs C, and C and D need each other, starting
    // at E gives "E > C > D > C"; a module that needs itself gives "A > A".
    ids.push_back(course.modules[index]->moduleId);
    return Join(ids, " > ");
}

} // namespace

void CheckCourse(const ORV::CompositeExperience& course, const std::string& path, Problems& errors,
                 Problems& warnings) {
    const std::map<std::string, std::size_t> first = FirstOfEachId(course);
    std::vector<std::string> ids;
    // The known ids, from which a misspelt prerequisite gets its suggestion.
    for (const auto& [id, index] : first) ids.push_back(id);
    const std::vector<bool> waiting = WaitForEverAmongThemselves(course, first);
    for (std::size_t index = 0; index < course.modules.size(); ++index) {
        const auto& module = course.modules[index];
        if (!module) continue;
        const std::string place = Format("modules[{0}]", index);
        if (module->moduleId.empty())
            Reader(errors, path, place + ".moduleId")
                .Fail("is empty, and the course cannot start a module without one");
        else if (first.at(module->moduleId) != index)
            Reader(errors, path, place + ".moduleId")
                .Fail("'{0}' is also the id of modules[{1}], so this module never runs, and a run of that one counts "
                      "for both",
                      module->moduleId, first.at(module->moduleId));
        if (module->moduleName.empty())
            Reader(errors, path, place + ".moduleName").Fail("is empty, and a module needs a name");

        const auto& prerequisites = module->prerequisiteModuleIds;
        for (std::size_t at = 0; at < prerequisites.size(); ++at) {
            Reader reader(errors, path, Format("{0}.prerequisiteModuleIds[{1}]", place, at));
            const auto found = first.find(prerequisites[at]);
            if (found == first.end()) {
                reader.Fail("'{0}' is not the id of a module of this course{1}, so the module can never start",
                            prerequisites[at], DidYouMean(prerequisites[at], ids));
                // There is no module to compare with, and `found` must not be read at the end of
                // the map.
                continue;
            }
            const ExperienceModule& needed = *course.modules[found->second];
            // Only a warning, because the prerequisite still decides: a module of order 2 that
            // needs one of order 5 starts after it. Equal orders pass.
            if (needed.sequentialOrder > module->sequentialOrder)
                Reader(warnings, path, Format("{0}.prerequisiteModuleIds[{1}]", place, at))
                    .Fail("'{0}' has a later sequentialOrder ({1}) than this module ({2}), and starts first",
                          prerequisites[at], needed.sequentialOrder, module->sequentialOrder);
        }
        // Reported for every module that is stuck, including those that merely depend on a ring.
        // Unknown ids do not count here, so that mistake is not reported twice.
        if (waiting[index])
            Reader(errors, path, place + ".prerequisiteModuleIds")
                .Fail("no order of the modules meets these prerequisites, so the module can never start: {0}",
                      WaitingRound(course, first, waiting, index));
    }
}

} // namespace Player
