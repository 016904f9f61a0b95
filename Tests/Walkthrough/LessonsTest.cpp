/*
 * Plays whole lessons through the program from scripted steps and then reads what they leave
 * behind: the records at the service, the files in the data folder and the lines that the program
 * prints. A test joins script files and steps of its own into one text and hands it to Walk. Other
 * tests first amend the content folder and then run the `check` command on it or play it. The
 * service keeps its uploads from one run to the next within a test, so a test that walks more than
 * once has to tell the new ones from the old.
 */
#include <filesystem>
#include <map>
#include <ranges>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Engine/Types/Records.h"
#include "Tests/Walkthrough/WalkthroughTest.h"

namespace Tests {
namespace {

class LessonsTest : public WalkthroughTest {
protected:
    // The steps from inside a lesson back to the lobby. They fit the guided lesson, the assessment
    // and both modules of the course, so a test has to add only its own way in.
    std::string RepairAndReturn() const {
        return Steps("Walkthrough/3-Repair.script") + Steps("Walkthrough/4-Return.script");
    }

    /// Each task of the newest record, as "name: status".
    std::vector<std::string> RecordedTasks() const {
        std::vector<std::string> tasks;
        for (const auto& task : LastRecord().tasks) tasks.push_back(task.taskName + ": " + task.status);
        return tasks;
    }

    /// Adds the lesson of the authoring guide to the lobby, as the guide says.
    void AddTheGuidesLesson() const {
        using Engine::ReplaceAll;
        using Engine::Disk::Read;
        // Puts `added` in front of `before`, which stays in place. The check comes first because a
        // replacement that finds nothing changes nothing: content that had drifted from the guide
        // would otherwise show up only later, as a lesson missing from the lobby.
        const auto amend = [&](const std::string& file, const std::string& before, const std::string& added) {
            ASSERT_THAT(content.Read(file), HasSubstr(before)) << file;
            content.Write(file, ReplaceAll(content.Read(file), before, added + before));
        };
        content.Write("Resin/TaskGraph.asset.json", Read("docs/example/TaskGraph.asset.json"));
        // The example stands alone, with its graph beside the project file. Here the graph lies in
        // a folder, so "TaskGraph.asset.json" in the scene has to become
        // "Resin/TaskGraph.asset.json".
        content.Write("Resin/Resin.scene.json", ReplaceAll(Read("docs/example/Resin.scene.json"), R"("TaskGraph.asset)",
                                                           R"("Resin/TaskGraph.asset)"));
        amend("Resin/Resin.scene.json", R"(  { "name": "Sequence")", Read("docs/example/lobby/Back.json"));
        // The place in the list matters: one of the variations below reaches this scene by build
        // index 3 instead of by its path.
        amend("project.json", R"("Workshop/Workshop.scene.json")", R"("Resin/Resin.scene.json", )");
        amend("Lobby/Experiences.asset.json", R"(    { "experienceId": "ply-repair")",
              Read("docs/example/lobby/Experience.json"));
        amend("Lobby/Lobby.scene.json", R"(            { "name": "Course Title")",
              Read("docs/example/lobby/Button.json"));
    }

    // In the order of the record, since the tests compare the lists as wholes.
    const std::vector<std::string> everyTask{"Safety Glasses: Completed", "Trace Black: Completed",
                                             "Fold Film: Completed", "Trace Silver: Completed",
                                             "Lay Fabric: Completed"};
};

TEST_F(LessonsTest, TheShippedContentIsSound) {
    const Outcome check = Orv({"check"});
    ExpectClean(check);
    EXPECT_THAT(check.output, HasSubstr("Nothing is wrong")); // Not even a warning.
}

TEST_F(LessonsTest, TheGuidedLessonReachesTheServiceAsCompletedAndLeavesItsFiles) {
    std::string steps;
    // All the scripts of the folder become a single run, in the order in which Files gives them.
    for (const std::string& script : content.Files("Walkthrough/")) steps += Steps(script, true);
    const Outcome run = Walk(steps);
    ExpectClean(run);

    EXPECT_EQ(LastRecord().userId, "Aoife O'Brien");
    EXPECT_EQ(LastRecord().sequenceMetrics.completionStatus, "Completed");
    EXPECT_EQ(RecordedTasks(), everyTask);
    // There must be one upload only, and its text must be that of the backup on disk, character
    // for character. `at` makes a missing file fail the test with an exception, where an index
    // would read past the end.
    EXPECT_THAT(service.Uploads(kPin), ElementsAre(data.Read(data.Files("ORV_Backups/").at(0))));
    EXPECT_THAT(data.Read(data.Files("sequence_report_").at(0)), HasSubstr("Result: SUCCESS"));
    EXPECT_THAT(data.Files("ORV_Reports/"), SizeIs(1));
    EXPECT_THAT(data.Files("Log_"), SizeIs(1));
    EXPECT_THAT(data.Files("Pictures/"), SizeIs(8));
}

TEST_F(LessonsTest, TheSameSeedGivesTheSameAssessment) {
    // Plays the whole assessment anew and gives each task with its length in frames. At 90 frames
    // a second a task of 2.5 seconds becomes 225, and the rounding keeps the last digits of a
    // float out of the comparison.
    const auto outcome = [&] {
        ExpectClean(Walk(SignIn() + Choose("Assessment") + RepairAndReturn()));
        std::vector<std::pair<std::string, int>> tasks;
        for (const auto& task : LastRecord().tasks) tasks.emplace_back(task.taskId, std::lround(task.duration * 90));
        return tasks;
    };
    // Both runs share one fixture, and each reads the newest record right after its own walk, so
    // it does not matter which side is evaluated first.
    EXPECT_EQ(outcome(), outcome());
    EXPECT_EQ(LastRecord().sequenceInfo.mode, "Evaluation");
    EXPECT_EQ(RecordedTasks(), everyTask);
}

TEST_F(LessonsTest, StartingWorkWithoutTheGlassesFailsTheAssessment) {
    // Two ways to begin without the glasses: picking up the marker, and drawing on the film with
    // the stylus. Each is played as a run of its own.
    const char* ways[] = {"move right Station/Bench/Marker\ngrab right\n",
                          "circle stylus \"Station/Bench/Film/Bottom Half\" 0.01 0.5\n"};
    for (const char* way : ways) {
        const Outcome run = Walk(SignIn() + Choose("Assessment") + "until 10 Successfully transitioned\nwait 1.5\n" +
                                 way + "until 1 CRITICAL FAILURE\nprint Station/Results/Report TextDisplay.text\n" +
                                 Steps("Walkthrough/4-Return.script"));
        // Failing the assessment is an outcome of the lesson and not of the program, which still
        // has to end normally.
        EXPECT_EQ(run.status, 0) << run.output;
        // The script prints once, so there is one such line: the report as the student sees it.
        EXPECT_THAT(run.Lines("= "), ElementsAre(HasSubstr("Result: FAILED")));
        EXPECT_NE(LastRecord().sequenceMetrics.completionStatus, "Completed");
    }
}

TEST_F(LessonsTest, TheCourseIsTheLessonAndThenTheAssessment) {
    ExpectClean(Walk(SignIn() + "click Selector/Panel/Course\n" + RepairAndReturn() +
                     "click Selector/Panel/Continue\n" + RepairAndReturn() + "wait 2\n"));
    const std::vector<std::string> uploads = service.Uploads(kPin);
    // The course uploads more than once on its way, so this looks for one upload that names both
    // modules and is completed, wherever it stands in the list.
    EXPECT_THAT(uploads, Contains(AllOf(HasSubstr("Ply Repair Course + Guided Ply Repair + Ply Repair Assessment"),
                                        HasSubstr(R"("completionStatus": "Completed")"))));
    // Five tasks of the lesson and the same five of the assessment: the newest record holds both
    // modules.
    EXPECT_THAT(RecordedTasks(), SizeIs(10));
}

/// The course's own record, which its first module's closes, counts neither in a status nor as an upload.
TEST_F(LessonsTest, EachUploadOfTheCourseReadsAsItsModulesHaveGoneSoFar) {
    const std::string start = SignIn() + "click Selector/Panel/Course\n";
    // Goes on to the second module and grabs the marker at once, which fails it for want of the
    // glasses, and then returns to the lobby as usual.
    const std::string failAssessment = "click Selector/Panel/Continue\nuntil 10 Successfully transitioned\nwait 1.5\n"
                                       "move right Station/Bench/Marker\ngrab right\nuntil 1 CRITICAL FAILURE\n" +
                                       Steps("Walkthrough/4-Return.script");
    // Each case has its name, its steps and the statuses of the uploads it should add, in order. A
    // course that has only been started adds none.
    const std::tuple<const char*, std::string, std::vector<std::string>> cases[] = {
        {"started", start + "until 10 Successfully transitioned\nwait 4\n", {}},
        {"first module", start + RepairAndReturn(), {"Completed"}},
        {"failed assessment", start + RepairAndReturn() + failAssessment, {"Completed", "Failed"}},
        {"whole course",
         start + RepairAndReturn() + "click Selector/Panel/Continue\n" + RepairAndReturn(),
         {"Completed", "Completed"}},
    };
    for (const auto& [name, steps, statuses] : cases) {
        // The uploads of earlier cases are still at the service. The cases add 0, 1, 2 and 2, so
        // this is 0, 0, 1 and 3 in turn, and dropping that many leaves only the new ones.
        const std::size_t before = service.Uploads(kPin).size();
        const Outcome run = Walk(steps + "wait 2\n");
        EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
        std::vector<std::string> uploaded;
        for (const std::string& upload : service.Uploads(kPin) | std::views::drop(before))
            uploaded.push_back(Engine::FromJson<ORV::TaskSequenceData>(upload).sequenceMetrics.completionStatus);
        EXPECT_EQ(uploaded, statuses) << name;
    }
}

TEST_F(LessonsTest, TheLobbyTakesAnAccentedNameAndRecoversFromAFailedTransition) {
    const std::string catalogue = "Lobby/Experiences.asset.json";
    // The catalogue now sends the assessment to a scene that does not exist, so choosing it must
    // fail.
    content.Write(catalogue, Engine::ReplaceAll(content.Read(catalogue), "Assessment.scene", "Missing.scene"));
    std::string steps = "wait 1\n";
    for (const char digit : {'1', '3', '5', '7'})
        steps += Engine::Format("click ORV_Keyboard/Keys/AlphabeticLayout/Key_{0}\n", std::string(1, digit));
    // One run does it all: it signs in, fails to load the assessment, prints where the selector
    // is, and then picks the guided lesson. Getting into that lesson shows that the failure left
    // the lobby usable.
    const Outcome run = Walk(steps + "until 1 Welcome, José Álvarez!\nwait 2\n" + Choose("Assessment") +
                             "until 2 Failed to start loading scene\nwait 4\nprint Selector SceneObject.position\n" +
                             Choose("Guided") + "until 10 Successfully transitioned");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.Lines("= "), ElementsAre(Not(HasSubstr("-10000"))));
}

TEST_F(LessonsTest, SigningOutLetsTheNextStudentSignInAndBeRecordedUnderTheirOwnPIN) {
    std::string jose;
    // These clicks type 1357, the PIN under which his uploads are looked up below.
    for (const char digit : {'1', '3', '5', '7'})
        jose += Engine::Format("click ORV_Keyboard/Keys/AlphabeticLayout/Key_{0}\n", std::string(1, digit));
    const Outcome run =
        Walk(SignIn() + "click Selector/Panel/Course\n" + RepairAndReturn() + "wait 1\n" +
             "click \"Selector/Panel/Sign Out\"\nwait 0.5\n" +
             "print ORV_Keyboard SceneObject.active\nprint Selector/Panel/Continue SceneObject.active\n" + jose +
             "until 1 Welcome, José Álvarez!\nwait 1.5\n" + Choose("Assessment") + RepairAndReturn());
    ExpectClean(run);
    // In the order of the two print steps: the keyboard is back for the next student, and the
    // Continue button of the course that she left is gone.
    EXPECT_THAT(run.Lines("= "), ElementsAre("true", "false"));
    EXPECT_THAT(run.Lines("[info] "), Contains("User logged out: Aoife O'Brien"));

    const std::vector<std::string> hers = service.Uploads(kPin);
    const std::vector<std::string> his = service.Uploads("1357");
    // An assertion that ends the test, because the record is read from the first element below.
    ASSERT_THAT(his, SizeIs(1));
    // She left the course after its first module, so none of her uploads may name the assessment.
    // One that did would mean that his work had been filed under her PIN or added to her course.
    EXPECT_THAT(hers, Each(AllOf(HasSubstr("Aoife"), Not(HasSubstr("Assessment")))));
    const auto record = Engine::FromJson<ORV::TaskSequenceData>(his.at(0));
    EXPECT_EQ(record.userId, "José Álvarez");
    EXPECT_EQ(record.sequenceInfo.name, "Ply Repair Assessment");
}

using AuthoringGuideTest = ProgramTest;

TEST_F(AuthoringGuideTest, ItsLessonPlaysAndItsListingsAreTheFiles) {
    using Engine::Disk::Read;
    // The example folder is played as a project of its own, without the lobby around it.
    const Outcome run = Play("docs/example", Read("docs/example/student.script"));
    ExpectClean(run);
    EXPECT_THAT(run.Lines("= "), ElementsAre("\"Done.\""));
    // The guide has to contain each file word for word, so a change to a file or to its listing
    // must be made in both.
    for (const std::string file : {"project.json", "TaskGraph.asset.json", "Resin.scene.json", "student.script",
                                   "lobby/Back.json", "lobby/Experience.json", "lobby/Button.json"})
        EXPECT_THAT(Read("docs/authoring.md"), HasSubstr(Read("docs/example/" + file))) << file;
}

/// The guide's last step, taken on the shipped lobby.
TEST_F(LessonsTest, TheGuidesLessonIsOfferedStartedAndRecordedByTheLobby) {
    AddTheGuidesLesson();
    // Checked before it is played, so that a fault in the amended content is reported as such and
    // not only as a walk that went wrong.
    ExpectClean(Orv({"check", "--content", content.Path()}));

    const std::string lesson = Engine::Disk::Read("docs/example/student.script");
    const Outcome run = Walk(SignIn() + Choose("Resin") + "until 10 Successfully transitioned\nwait 1\n" + lesson +
                             "until 15 Successfully submitted\nclick Back\nuntil 2 Successfully returned to lobby\n");
    ExpectClean(run);
    EXPECT_THAT(run.Lines("[warning] "), Each(Not(HasSubstr("not found in compatible experiences"))));
    // The lobby has to hand its own name for the lesson on to the record, and to the written
    // report further down.
    EXPECT_EQ(LastRecord().sequenceInfo.name, "Resin Basics");
    EXPECT_EQ(LastRecord().sequenceMetrics.completionStatus, "Completed");
    EXPECT_THAT(data.Read(data.Files("sequence_report_").at(0)), HasSubstr("Experience: Resin Basics"));
}

TEST_F(LessonsTest, SoundVariationsOfTheGuidesLessonInTheLobbyPassCheckWithoutAWord) {
    AddTheGuidesLesson();
    struct Edit {
        std::string file, from, to; ///< Without `from`, `to` is a new file.
    };
    const std::string graph = "Resin/TaskGraph.asset.json";
    const std::string scene = "Resin/Resin.scene.json";
    // The end of the list of connections, with its closing bracket. A variation replaces it with
    // the same connection, some more and the bracket again.
    const std::string lastConnection = R"({ "outputNodeId": "weigh", "inputNodeId": "end" } ])";
    // Each inner list is one variation: its edits are made together and in order on top of the
    // guide's lesson, and undone before the next. Several need edits that agree across files, such
    // as a task name that both the graph and the scene use; one alone would leave a reference to
    // nothing. The last group has graphs that look odd but can still end, such as a task that
    // leads back to itself on a retry.
    const std::vector<Edit> cases[] = {
        // One task name in two lessons, and one lesson in two courses.
        {{graph, R"("Weigh")", R"("Weigh Resin")"}, {scene, R"("Weigh")", R"("Weigh Resin")"}},
        {{"Lobby/Short.asset.json", "", R"({ "type": "CompositeExperience", "compositeExperienceId": "short",
            "modules": [{ "moduleId": "ply-repair", "moduleName": "Guided Ply Repair",
                          "scenePath": "_Module1/Scenes/Guided.scene.json",
                          "taskGraph": "_Module1/Data/Guided.asset.json" }] })"},
         {"Lobby/Lobby.scene.json", R"(["Lobby/Course.asset.json"])",
          R"(["Lobby/Course.asset.json", "Lobby/Short.asset.json"])"}},
        // A lesson whose graph only its course gives, and a lobby with a task of its own.
        {{scene, R"("taskGraph": "Resin/TaskGraph.asset.json", )", ""},
         {"Lobby/Course.asset.json", R"("prerequisiteModuleIds": ["ply-repair"] })",
          R"("prerequisiteModuleIds": ["ply-repair"] },
             { "moduleId": "resin", "moduleName": "Resin Basics", "scenePath": "Resin/Resin.scene.json",
               "sequentialOrder": 3, "taskGraph": "Resin/TaskGraph.asset.json" })"}},
        {{"Lobby/Lobby.scene.json", R"({ "name": "Course Title")",
          R"({ "name": "Greeting", "components": [{ "type": "ORVTask", "taskName": "Say Hello" }] },
             { "name": "Course Title")"}},
        // Paths and names.
        {{"Resin/Graphs/Deep/TaskGraph.asset.json", "", Engine::Disk::Read("docs/example/TaskGraph.asset.json")},
         {scene, graph, "Resin/Graphs/Deep/TaskGraph.asset.json"}},
        {{scene, R"("Resin/TaskGraph.asset.json")", R"("./Resin/../Resin/./TaskGraph.asset.json")"}},
        {{graph, "Gloves", "Gants für Härz ✋"}, {scene, "Gloves", "Gants für Härz ✋"}},
        {{"Lobby/Experiences.asset.json", R"("resin")", R"("résine")"},
         {"Lobby/Lobby.scene.json", R"("resin")", R"("résine")"},
         {scene, R"("resin")", R"("résine")"}},
        {{"Lobby/Experiences.asset.json", R"("scenePath": "Resin/Resin.scene.json")", R"("sceneBuildIndex": 3)"}},
        // How the files are written.
        {{scene, "\n", "\r\n"}, {graph, "\n", "\r\n"}},
        {{scene, R"({ "objects")", "\xEF\xBB\xBF{ \"objects\""}},
        {{scene, "  ", "\t"}},
        {{scene, R"("fontSize": 36)", R"("fontSize": 36.5)"}},
        // Graphs whose runs end.
        {{graph, R"("startNodes": [{ "nodeId": "start" }])",
          R"("startNodes": [{ "nodeId": "start" }, { "nodeId": "again" }])"},
         {graph, lastConnection, R"({ "outputNodeId": "weigh", "inputNodeId": "end" },
            { "outputNodeId": "again", "inputNodeId": "weigh" } ])"}},
        {{graph, R"({ "nodeId": "end", )", R"({ "nodeId": "failed" }, { "nodeId": "end", )"},
         {graph, lastConnection, R"({ "outputNodeId": "weigh", "inputNodeId": "end" },
            { "outputNodeId": "weigh", "inputNodeId": "weigh", "connectionType": "Retry" },
            { "outputNodeId": "weigh", "inputNodeId": "failed", "connectionType": "Failure" } ])"}},
        {{scene, R"({ "type": "ORVSequenceReport")",
          R"({ "type": "ExploreModeBehavior" }, { "type": "ORVSequenceReport")"},
         {graph, R"({ "outputNodeId": "gloves", "inputNodeId": "weigh" },)", ""}},
    };
    for (const std::vector<Edit>& edits : cases) {
        std::map<std::string, std::string> originals;
        for (const Edit& edit : edits) {
            if (edit.from.empty()) {
                // A new file has no earlier text to keep; it is removed at the end of the round.
                content.Write(edit.file, edit.to);
                continue;
            }
            const std::string before = content.Read(edit.file);
            // emplace keeps the first entry for a file. Where a variation edits the graph twice,
            // the text from before the first edit is what comes back, not the half-edited one.
            originals.emplace(edit.file, before);
            content.Write(edit.file, Engine::ReplaceAll(before, edit.from, edit.to));
            // An edit that matches nothing would leave the content as it was, and the check would
            // pass without having tried the variation.
            ASSERT_NE(content.Read(edit.file), before) << edit.from;
        }
        const Outcome check = Orv({"check", "--content", content.Path()});
        EXPECT_EQ(check.status, 0) << edits.front().to;
        // The whole output is compared, so a mere warning fails the test even though the status is
        // 0.
        EXPECT_EQ(check.output, "Nothing is wrong in '" + content.Path() + "'.\n") << edits.front().to;
        // Put back before the next variation, which would otherwise be checked on top of this one.
        for (const auto& [file, text] : originals) content.Write(file, text);
        for (const Edit& edit : edits) {
            if (edit.from.empty()) std::filesystem::remove(content.PathOf(edit.file));
        }
    }
}

} // namespace
} // namespace Tests
