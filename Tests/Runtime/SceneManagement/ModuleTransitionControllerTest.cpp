/*
 * Takes a two-module course through the world that SchoolTest loads: the controller starts a
 * module, the transition manager swaps the scenes, and a click on the lesson's button ends the
 * module. Begin and GoTo wait for the manager to be idle again, so the code after them can act on
 * the lesson's scene. Results are read from the controller's events and from the session report,
 * which keeps gathering records across the passes of a loop within one test.
 */
#include "Runtime/SceneManagement/ModuleTransitionController.h"

#include "Runtime/Tasks/ORVSequenceManager.h"
#include "Tests/Runtime/SceneManagement/School.h"

namespace Tests {
namespace {

using namespace ORV;
using Mode = ModuleProgressionMode;

class ModuleTransitionControllerTest : public SchoolTest {
protected:
    // In Sequential, UserChoice and Adaptive mode the first module is running when this returns.
    // InstructorControlled starts none, so the manager is idle from the outset and the lobby
    // stays.
    void Begin(Mode mode) {
        EXPECT_TRUE(courses.StartCompositeExperience("course", mode));
        AdvanceTo(State::Idle);
    }

    void GoTo(std::string_view moduleId) {
        EXPECT_TRUE(courses.StartModule(moduleId));
        AdvanceTo(State::Idle);
    }

    ORVSequenceManager& Sequence() { return At<ORVSequenceManager>("Sequence"); }

    ModuleTransitionController& courses = At<ModuleTransitionController>("Courses");
};

TEST_F(ModuleTransitionControllerTest, EachModeOffersItsOwnChoiceAfterAModule) {
    // After "mix", Sequential offers only the next module, UserChoice offers the finished one
    // again as well, and Adaptive offers nothing because it goes on by itself.
    for (const auto& [mode, offered] : {std::pair<Mode, std::vector<std::string>>{Mode::Sequential, {"cure"}},
                                        {Mode::UserChoice, {"mix", "cure"}},
                                        {Mode::Adaptive, {}}}) {
        auto options = Record(courses.onProgressionOptionsChanged);
        Begin(mode);
        Click("Done");
        std::vector<std::string> ids;
        for (const ModulePtr& option : EntryAt(options.Values(), 0)) ids.push_back(option->moduleId);
        EXPECT_EQ(ids, offered) << EnumName(mode);
    }
}

TEST_F(ModuleTransitionControllerTest, APerfectCourseIsReportedAsCompletedAndKeepsItsRuns) {
    Begin(Mode::Sequential);
    Click("Done");
    // The lesson's scene stays loaded after its module has ended, so its sequence can run again.
    // That run must change neither the stored result nor the outcome in the report.
    Sequence().StartSequence();
    Sequence().EndSequenceWithCriticalFailure("a second run is not counted", "Mix");
    GoTo("cure");
    auto generated = Record(ORVReporter::Instance().onSessionReportGenerated);
    Click("Done");

    // The last module's record is the last one announced; the course's record is then marked in the file.
    EXPECT_THAT(generated.Values(), SizeIs(1));
    EXPECT_THAT(Outcomes(), ElementsAre("course: True", "mix: True", "cure: True"));
    const std::string file = "ORV_Reports/" + generated.Values().at(0)->sessionId + "_report.json";
    // The part [^}]* cannot pass a closing brace, so the flag that is found belongs to the
    // course's own record.
    EXPECT_THAT(data.Read(file), ContainsRegex(R"("experienceId": "course",[^}]*"wasCompleted": true)"));
    // Two transitions of about 3.5 seconds each make 7; the clicks take no time.
    EXPECT_NEAR(ORVReporter::Instance().GetExperiencePerformance("course")->totalDurationSeconds, 7, 0.2f);
    EXPECT_EQ(courses.GetCurrentCompositeExperience(), nullptr);
    ASSERT_THAT(courses.GetCompletedModules(), SizeIs(2));
    const auto& firstRun = *courses.GetCompletedModules()[0]->sequenceData;
    EXPECT_EQ(firstRun.experienceName, "First");
    EXPECT_THAT(firstRun.completedTasks, ElementsAre(Field(&TaskTiming::taskName, "Mix")));
}

TEST_F(ModuleTransitionControllerTest, ACriticalFailureFailsTheCourseUnlessTheModuleIsPassedLater) {
    // A failed "mix" still meets the prerequisite of "cure", so the course reaches its end in both
    // passes. Only in the second does every module have a success.
    for (const bool triesAgain : {false, true}) {
        auto ended = Record(courses.onCompositeExperienceCompleted);
        Begin(Mode::UserChoice);
        Sequence().EndSequenceWithCriticalFailure("no gloves", "Mix");
        EXPECT_FALSE(courses.GetCompletedModules().at(0)->wasSuccessful);
        if (triesAgain) {
            GoTo("mix");
            Click("Done");
        }
        GoTo("cure");
        Click("Done");
        EXPECT_THAT(ended.Values(), ElementsAre(FieldsAre(NotNull(), triesAgain)));
    }
    // Both passes write to one session report. In the second, the failed run of "mix" keeps its
    // record beside the successful one.
    EXPECT_THAT(Outcomes(), ElementsAre("course: False", "mix: False", "cure: True", "course: True", "mix: False",
                                        "mix: True", "cure: True"));
}

TEST_F(ModuleTransitionControllerTest, AStartThatIsRefusedFailsOrIsCancelledDoesNotBlockTheNext) {
    Begin(Mode::InstructorControlled);
    EXPECT_FALSE(courses.StartModule("cure")) << "its prerequisite is not met";

    // Started on the manager itself, so the controller has no module for it and must still report
    // none after its own start is refused.
    Transitions().StartTransition("cure");
    EXPECT_FALSE(courses.StartModule("mix")) << "another transition is running";
    EXPECT_FALSE(courses.IsTransitioning());
    EXPECT_EQ(courses.GetCurrentModule(), nullptr);
    Transitions().CancelTransition();

    EXPECT_FALSE(courses.StartModule(std::make_shared<ExperienceModule>())) << "the catalogue has no such id";
    // The unknown id leaves the manager in its error state, which refuses every start until it is
    // cancelled.
    Transitions().CancelTransition();

    EXPECT_TRUE(courses.StartModule("mix"));
    Transitions().CancelTransition();
    EXPECT_EQ(courses.GetCurrentModule(), nullptr);

    GoTo("mix");
    Click("Done");
    // One of two modules is done: 1 / 2 = 0.5.
    EXPECT_EQ(courses.GetCompositeExperienceCompletion(), 0.5f);
}

TEST_F(ModuleTransitionControllerTest, AnExperienceStartedBesideTheCourseKeepsItsOwnGraph) {
    Begin(Mode::Sequential);
    // Bypasses the controller, so the run is recorded as "Cure", the id of the scene's own
    // sequence, and not as the module "cure".
    Visit("cure");
    Click("Done");
    EXPECT_THAT(Outcomes(), ElementsAre("course: False", "mix: False", "Cure: True"));
    EXPECT_THAT(courses.GetCompletedModules(), IsEmpty());
}

TEST_F(ModuleTransitionControllerTest, ReturningToTheLobbyStopsTheAutomaticStartButKeepsTheCourse) {
    Begin(Mode::Adaptive);
    Click("Done");
    courses.ReturnToLobby();
    // Ten seconds outlast Adaptive's countdown of three, so a start that was still pending would
    // show here as a loaded "Cure".
    Advance(10);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Lobby"));
    GoTo("cure");
    Click("Done");
    EXPECT_THAT(Outcomes(), ElementsAre("course: True", "mix: True", "cure: True"));
}

} // namespace
} // namespace Tests
