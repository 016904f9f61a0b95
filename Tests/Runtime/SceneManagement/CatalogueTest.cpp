/*
 * Parses experience, catalogue and course definitions from JSON and checks their compatibility,
 * validation and progress rules. Fields left out of the JSON take their defaults, and many
 * expectations rest on those, such as one to four players and VR required. The definitions are
 * only queried: the caller keeps the list of completed module ids and passes it to each course
 * query.
 */
#include "Engine/Types/Records.h"
#include "Runtime/SceneManagement/CompositeExperience.h"
#include "Runtime/SceneManagement/ExperienceConfiguration.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using CatalogueTest = WorldTest;

TEST_F(CatalogueTest, AnExperienceSuitsItsPlayerRangeAndAnyHeadset) {
    struct Case {
        const char* definition;
        bool onDesktop;
        const char* requirements;
    };
    // Desktop play needs both flags: VR not required and desktop supported. The first case fails
    // on the default VR requirement, the third on missing desktop support.
    for (const auto& [json, onDesktop, requirements] : {
             Case{R"({"supportsDesktop": true, "requiredFeatures": ["Stylus"]})", false,
                  "1-4 players, VR Required, Stylus"},
             Case{R"({"requiresVR": false, "supportsDesktop": true})", true, "1-4 players, Desktop Compatible"},
             Case{R"({"requiresVR": false})", false, "1-4 players"},
         }) {
        SCOPED_TRACE(json);
        const auto experience = FromJson<ExperienceDefinition>(json);
        EXPECT_TRUE(experience.IsCompatible(4, true));
        // Both ends of the default range are tested from outside, 5 above and 0 below, with VR
        // available so that only the player count can refuse.
        EXPECT_FALSE(experience.IsCompatible(5, true));
        EXPECT_FALSE(experience.IsCompatible(0, true));
        EXPECT_EQ(experience.IsCompatible(1, false), onDesktop);
        EXPECT_EQ(experience.GetRequirementsString(), requirements);
    }
}

TEST_F(CatalogueTest, ValidationNamesEveryFaultAndPassesOverEmptyEntries) {
    // The null entry is skipped, and the entry that has only build index 0 draws no message, so
    // index 0 must not be taken for unset.
    const auto catalogue = FromJson<ExperienceConfiguration>(R"({"availableExperiences":
        [{"experienceName": "A"}, null, {"sceneBuildIndex": 0}, {"experienceName": "B"}]})");
    const auto course = FromJson<CompositeExperience>(R"({"experienceName": "C", "modules": [null,
        {"moduleId": "a", "moduleName": "A", "scenePath": "A", "prerequisiteModuleIds": ["x"]},
        {"moduleId": "a", "moduleName": "B"}]})");
    EXPECT_FALSE(catalogue.ValidateAllScenes());
    EXPECT_FALSE(course.ValidateAllModules());
    // Checking goes on after the first fault, so one pass reports them all. For the course,
    // duplicate ids come first, then faults of single modules, then missing prerequisites.
    EXPECT_THAT(Logged(),
                ElementsAre("Experience 'A' has invalid scene path: ", "Experience 'B' has invalid scene path: ",
                            "CompositeExperience 'C' has duplicate module IDs",
                            "Module 'A' has no TaskGraphData assigned", "Module 'B' in experience 'C' is invalid",
                            "Module 'A' depends on non-existent module 'x'"));
}

TEST_F(CatalogueTest, ACourseGoesByOrderAndPrerequisitesAndNeedsOnlyItsRequiredModules) {
    const auto course = FromJson<CompositeExperience>(R"({"modules": [{"moduleId": "A", "sequentialOrder": 2},
        {"moduleId": "B", "prerequisiteModuleIds": ["A"], "isRequired": false}, {"moduleId": "C"}]})");
    std::vector<std::string> completed;
    // Each returned id is fed back as completed until nothing is left. C goes first because B
    // waits for A and A has the later order 2; B follows once A is done.
    while (const ModulePtr next = course.GetNextModule(completed, ModuleProgressionMode::Sequential))
        completed.push_back(next->moduleId);
    EXPECT_THAT(completed, ElementsAre("C", "A", "B"));
    // UserChoice does not skip finished modules: A is returned although it is in the completed
    // list.
    EXPECT_EQ(course.GetNextModule({"A"}, ModuleProgressionMode::UserChoice)->moduleId, "A");

    EXPECT_FALSE(course.IsComplete({"A", "B"}));
    EXPECT_TRUE(course.IsComplete({"A", "C"}));
    // The result is a fraction, not a percentage. The repeated A counts once and the unknown id
    // not at all, while optional B still belongs to the total: 1 of 3.
    EXPECT_FLOAT_EQ(course.GetCompletionPercentage({"A", "A", "unknown"}), 1.0f / 3);
    // A course without modules counts as finished, which also avoids dividing by zero.
    EXPECT_EQ(CompositeExperience().GetCompletionPercentage({}), 1);
    EXPECT_EQ(course.GetRequirementsString(), "1-4 players, VR Required, ~30 minutes, Difficulty: 3/5");
}

} // namespace
} // namespace Tests
