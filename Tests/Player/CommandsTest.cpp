#include <sys/stat.h>

#include <filesystem>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Tests/Support/Program.h"
#include "Tools/RecordsService/Crypto.h"

namespace Tests {
namespace {

using CommandsTest = ProgramTest;

constexpr std::string_view kScene = R"([
    {"name": "Go button", "components": [{"type": "Button", "onClick": [{"target": "Timer", "call": "DelayTrigger.Trigger"}]}]},
    {"name": "Timer", "position": [1, 2.5, 3], "components": [{"type": "DelayTrigger", "logTriggerEvents": true,
        "action": [{"target": "Go button", "call": "SceneObject.SetActive", "argument": false}]}]}])";

TEST_F(CommandsTest, AScriptClicksWaitsCallsAndPrints) {
    const Outcome run = PlayScene(kScene, R"(# a comment
        click "Go button"
        call Timer DelayTrigger.IsTriggerActive   # another
        until 1.1 Timer: Delay completed
        print "Go button" SceneObject.active
        call Timer SceneObject.SetPosition [0, 0.1, 0]
        print Timer SceneObject.position
        call Timer DelayTrigger.Trigger
        print Timer DelayTrigger.action)");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.Lines("= "),
                ElementsAre("true", "false", "[0.0,0.1,0.0]",
                            R"([{"target":"Go button","call":"SceneObject.SetActive","argument":false}])"));
    EXPECT_THAT(run.Lines("[info] "), Contains("DelayTrigger on Timer: Starting trigger with 1 second delay"));
}

TEST_F(CommandsTest, AFailedStepGivesStatus1AndABadScriptStatus2BeforeAnythingRuns) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"until 0.5 Delay completed", 1, "no log line held"},
        {"until 0 Starting\nuntil 0 Starting", 1, "line 3: no log line held"},
        {"print Timr SceneObject.active", 1, "there is no object 'Timr' (did you mean 'Timer'?)"},
        {"wait 2\nclick \"Go button\"", 1, "hidden or not interactable"},
        {"call Timer DelayTrigger.Trigger 3", 1, "expected true or false"},
        {"wiat 1", 2, "line 2: unknown step 'wiat' (did you mean 'wait'?)"},
        {"wait soon", 2, "SECONDS must be a number"},
        {"call Timer DelayTrigger.Triger", 2, "(did you mean 'Trigger'?)"},
        {"call Timer DelayTrigger.Trigger [", 2, "is not a JSON value"},
        {"key Spaec", 2, "(did you mean 'Space'?)"},
        {"until 1 \xFF", 2, "not valid UTF-8"},
    };
    for (const auto& [steps, status, message] : cases) {
        const Outcome run = PlayScene(kScene, "call Timer DelayTrigger.Trigger\n" + steps);
        EXPECT_EQ(run.status, status) << steps;
        EXPECT_THAT(run.output, AllOf(HasSubstr("steps.txt: line "), HasSubstr(message)));
        EXPECT_EQ(run.Lines("[info] ").empty(), status == 2) << steps;
    }
}

TEST_F(CommandsTest, AMistakeInTheContentOrTheScriptShowsItsControlCharactersEscaped) {
    const std::tuple<std::string_view, std::string, int, std::string> cases[] = {
        {R"([{"name": "A\r\n\u001b[2J\\", "positon": 1}])", "", 2,
         R"(Test.scene.json: A\r\n\x1b[2J\\: unknown field 'positon')"},
        {kScene,
         "wiat\x1b"
         "c\x7f 1",
         2, R"(steps.txt: line 1: unknown step 'wiat\x1bc\x7f')"},
        {kScene, "print Ti\x1b]0;owned\x07mr SceneObject.active", 1,
         R"(steps.txt: line 1: there is no object 'Ti\x1b]0;owned\x07mr')"},
    };
    for (const auto& [objects, script, status, shown] : cases) {
        const Outcome run = PlayScene(objects, script);
        EXPECT_EQ(run.status, status) << shown;
        EXPECT_THAT(run.output, AllOf(HasSubstr(shown), Not(ContainsRegex("[\r\x1b\x07\x7f]")))) << shown;
    }
}

TEST_F(CommandsTest, ANameFromTheRosterReachesTheOutputAndTheLogFileAsOneEscapedLine) {
    content.Write("Roster.asset.json", R"({"type": "ORVRosterData", "students": [
        {"name": "Eve\r\n[info] Ada\u001b[2J", "pin": "1234"}]})");
    // The hub's own pattern would take the line break but not the escape.
    const Outcome run = PlayScene(R"([{"name": "Log", "components": [{"type": "DebugCatcher"}]},
        {"name": "Hub", "components": [{"type": "ORVManager", "validateUsernameFormat": false}]},
        {"name": "Sign In", "components": [{"type": "ORVStudentPINLogin", "rosterData": "Roster.asset.json"}]}])",
                                  R"(call "Sign In" ORVStudentPINLogin.SubmitPIN "1234")");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string line = R"([ORVStudentPINLogin] Student authenticated: Eve\r\n[info] Ada\x1b[2J)";
    EXPECT_THAT(run.Lines("[info] "), AllOf(Contains(line), Not(Contains(StartsWith("Ada")))));
    ASSERT_THAT(data.Files("Log_"), SizeIs(1));
    const std::string logFile = data.Read(data.Files("Log_").front());
    EXPECT_THAT(Engine::Split(logFile, '\n'), AllOf(Contains(line), Not(Contains(StartsWith("[info] Ada")))));
    for (const std::string& shown : {run.output, logFile}) EXPECT_THAT(shown, Not(ContainsRegex("[\r\x1b]")));
}

TEST_F(CommandsTest, BadContentAndBadUsageGiveStatus2) {
    const Outcome play = PlayScene(R"([{"name": "A", "positon": [0, 0, 0]}])", "");
    const Outcome check = Orv({"check", "--content", content.Path()});
    for (const Outcome& run : {play, check}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "Test.scene.json: A: unknown field 'positon' (did you mean 'position'?)\n");
    }
    EXPECT_EQ(Orv({"play", "--nonsense"}).status, 2);
    EXPECT_EQ(Orv({"describe", "Nonsense"}).status, 2);
    EXPECT_THAT(Orv({"check", "--content", data.Path()}).Lines("project.json: "), SizeIs(1));
}

TEST_F(CommandsTest, CertificatesThatCannotBeUsedStopPlayBeforeItStartsWithoutWaitingOnTheFile) {
    Records::MakeCertificate(content.PathOf("certificate.pem"), content.PathOf("key.pem"));
    ASSERT_EQ(mkfifo(content.PathOf("pipe").c_str(), 0600), 0);
    std::filesystem::resize_file(content.Write("huge.pem", ""), (16 << 20) + 1);
    const std::pair<std::string, const char*> cases[] = {
        {content.PathOf("missing.pem"), "No such file or directory"},
        {data.Path(), "not a plain file"},
        {content.PathOf("pipe"), "not a plain file"},
        {"/dev/zero", "not a plain file"},
        {content.PathOf("huge.pem"), "larger than 16777216 bytes"},
        {content.Write("empty.pem", ""), "holds no certificate"},
        {content.Write("text.pem", "-----BEGIN CERTIFICATE-----\nnot one\n-----END CERTIFICATE-----\n"),
         "holds no certificate"},
        {content.PathOf("key.pem"), "holds no certificate"}};
    for (const auto& [file, reason] : cases) {
        const Outcome run = PlayScene(kScene, "", {"--ca-file", file});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.output, "The certificates to trust (--ca-file) cannot be used: " + file + ": " + reason + "\n");
    }
    EXPECT_EQ(PlayScene(kScene, "", {"--ca-file", content.PathOf("certificate.pem")}).status, 0);
}

TEST_F(CommandsTest, PlayRefusesADataFolderThatHoldsTheKeysOrIsInUseByAnotherRun) {
    const auto playOn = [&](const std::string& folder) {
        return Orv({"play", "--headless", "--content", content.Path(), "--data", folder, "--script",
                    home.Write("steps.txt", "")});
    };
    PlayScene(kScene, "");
    for (const std::string& folder : {home.PathOf("orv"), home.Path(), home.PathOf("orv/../orv/")}) {
        const Outcome run = playOn(folder);
        EXPECT_EQ(run.status, 2) << folder;
        EXPECT_EQ(run.output, "The data folder " + folder + " holds the key's folder " + home.PathOf("orv") +
                                  ", so a copy of it would give the key away: give --data a folder apart from it\n");
    }

    const std::string fresh = data.PathOf("Yet/To/Be/Made");
    for (const std::string& folder : {data.Path(), fresh}) {
        {
            Engine::Disk::CreateFolder(folder);
            const Engine::Disk::FolderClaim otherRun(folder);
            ASSERT_TRUE(otherRun.IsHeld());
            const Outcome run = playOn(folder);
            EXPECT_EQ(run.status, 2) << folder;
            EXPECT_EQ(run.output, "The data folder " + folder +
                                      " is in use by another run of orv play; give this one another with --data\n");
        }
        EXPECT_EQ(playOn(folder).status, 0) << folder;
        const Engine::Disk::FolderClaim afterwards(folder);
        EXPECT_TRUE(afterwards.IsHeld()) << "a run holds the folder no longer than it runs";
    }
}

TEST_F(CommandsTest, PlaySaysThatItClosedADataFolderOpenToOtherAccounts) {
    std::filesystem::permissions(data.Path(), std::filesystem::perms::all);
    const Outcome run = PlayScene(R"([{"name": "Log", "components": [{"type": "DebugCatcher"}]}])", "");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.Lines("[warning] "), ElementsAre("The data folder " + data.Path() +
                                                     " was open to changes by other accounts; it is now of mode 0700"));
    EXPECT_EQ(std::filesystem::status(data.Path()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(CommandsTest, PoolsOfTemplatesThatCopyOneAnotherAreRefusedByCheckAndPlayAlike) {
    content.Write("A.template.json", R"({"components": [{"type": "ObjectPool", "prefab": "B.template.json"}]})");
    content.Write("B.template.json", R"({"components": [{"type": "ObjectPool", "prefab": "A.template.json"}]})");
    const Outcome play =
        PlayScene(R"([{"name": "Dock", "components": [{"type": "ObjectPool", "prefab": "A.template.json"}]}])", "");
    const Outcome check = Orv({"check", "--content", content.Path()});
    for (const Outcome& run : {play, check}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.output, HasSubstr("B.template.json: B.ObjectPool.prefab: 'A.template.json' leads back to "
                                          "itself: A.template.json > B.template.json > A.template.json\n"));
    }
}

TEST_F(CommandsTest, CheckFindsWhatLoadsButCannotPlayAndWarnsOfWhereARunStops) {
    struct Case {
        std::string file, from, to, line;
        int status;
    };
    const std::string panel = "Sign In of Resin.scene.json, which takes 4 digits";
    const Case cases[] = {
        {"project.json", "", "", "Nothing is wrong in", 0},
        {"TaskGraph.asset.json", R"("inputNodeId": "end")", R"("inputNodeId": "fin")",
         "TaskGraph.asset.json: top level: Connection references non-existent input node: fin", 2},
        {"TaskGraph.asset.json", R"("startNodes": [{ "nodeId": "start" }],)", "",
         "TaskGraph.asset.json: top level: No start node defined in graph", 2},
        {"Roster.asset.json", "5678", "1234",
         "Roster.asset.json: students[1].pin: Bo has the same PIN as Ann, and only Ann can sign in with it", 2},
        {"Roster.asset.json", "5678", "", "Roster.asset.json: students[1].pin: Bo has no PIN, and cannot sign in", 2},
        {"Roster.asset.json", "5678", "56a8", "students[1].pin: Bo cannot type this PIN on the sign-in panel " + panel,
         2},
        {"Roster.asset.json", "5678", "56789", "students[1].pin: Bo cannot type this PIN", 2},
        {"Resin.scene.json", R"("./Roster.asset.json")", R"("Roster.asset.json", "pinLength": 5)",
         "students[0].pin: Ann cannot type this PIN on the sign-in panel Sign In of Resin.scene.json, which takes 5",
         2},
        {"Roster.asset.json", R"("Bo")", R"("")", "Roster.asset.json: students[1].name: is empty", 2},
        {"Roster.asset.json", R"("Bo")", R"("Bo\r\n[info] Ann")",
         "students[1].name: 'Bo\\r\\n[info] Ann' holds a line break or another control character", 2},
        {"Roster.asset.json", R"("Bo")", R"("Bo\u001b]0;x\u0007")", R"(students[1].name: 'Bo\x1b]0;x\x07' holds)", 2},
        {"Resin.scene.json", R"("taskName": "Weigh")", R"("taskName": "Pour")",
         "TaskGraph.asset.json: taskNodes[1].taskName: no scene of the build list holds a task named 'Weigh'", 2},
        {"Resin.scene.json", R"("taskName": "Weigh")", R"("taskName": "Gloves")",
         "Resin.scene.json: Scale.ORVTask.taskName: 'Gloves' is also the name of the task on Gloves in "
         "Resin.scene.json, and while both are loaded no graph binds any of its tasks",
         2},
        {"project.json", R"(["Resin.scene.json"])", R"(["Resin.scene.json", "Copy.scene.json"])",
         "Copy.scene.json: Gloves.ORVTask.taskName: 'Gloves' is also the name of the task on Gloves in "
         "Resin.scene.json",
         2},
        // A run follows a start's success, and a task's every outcome, but no other kind of connection.
        {"TaskGraph.asset.json", R"({ "outputNodeId": "gloves", "inputNodeId": "weigh" },)", "",
         "TaskGraph.asset.json: taskNodes[1]: no path from a start node reaches the task 'Weigh'", 0},
        {"TaskGraph.asset.json", R"("inputNodeId": "weigh" })",
         R"("inputNodeId": "weigh", "connectionType": "Failure" })", "Nothing is wrong in", 0},
        {"TaskGraph.asset.json", R"("inputNodeId": "end" })", R"("inputNodeId": "end", "connectionType": "Timeout" })",
         "TaskGraph.asset.json: top level: no path from a start node reaches an end node", 0},
        {"TaskGraph.asset.json", R"({ "outputNodeId": "weigh", "inputNodeId": "end" } ])",
         R"({ "outputNodeId": "weigh", "inputNodeId": "mix" }, { "outputNodeId": "mix", "inputNodeId": "end" } ],
            "branchNodes": [{ "nodeId": "mix" }])",
         "TaskGraph.asset.json: branchNodes[0]: a run that comes to the branch node 'mix' stops there", 0},
        {"Service.asset.json", "https://", "http://",
         "Service.asset.json: apiBaseUrl: every request to 'http://records.example' is refused", 0},
        {"Service.asset.json", "https://", "", "apiBaseUrl: every request to 'records.example' is refused", 0},
        {"Service.asset.json", "https://records.example", "http://127.0.0.1:8743", "Nothing is wrong in", 0},
    };
    for (const Case& test : cases) {
        for (const std::string file : {"project.json", "TaskGraph.asset.json", "Resin.scene.json"})
            content.Write(file, Engine::Disk::Read("docs/example/" + file));
        content.Write("Resin.scene.json",
                      Engine::ReplaceAll(content.Read("Resin.scene.json"), R"({ "name": "Eye")",
                                         R"({ "name": "Sign In", "components": [{ "type": "ORVStudentPINLogin",
                                              "rosterData": "./Roster.asset.json" }] },
                                            { "name": "Eye")"));
        content.Write("Copy.scene.json", content.Read("Resin.scene.json"));
        content.Write("Roster.asset.json", R"({ "type": "ORVRosterData",
            "students": [{ "name": "Ann", "pin": "1234" }, { "name": "Bo", "pin": "5678" }] })");
        content.Write("Service.asset.json",
                      R"({ "type": "ORVDatabaseConfig", "apiBaseUrl": "https://records.example" })");
        if (!test.from.empty()) {
            const std::string original = content.Read(test.file);
            content.Write(test.file, Engine::ReplaceAll(original, test.from, test.to));
            ASSERT_NE(content.Read(test.file), original) << test.from;
        }

        const Outcome check = Orv({"check", "--content", content.Path()});
        EXPECT_EQ(check.status, test.status) << check.output;
        EXPECT_THAT(check.output, HasSubstr(test.line)) << test.file << ": " << test.to;
    }
}

TEST_F(CommandsTest, CheckFindsWhatTheLobbyNamesButCannotFind) {
    struct Case {
        std::string file, from, to, line;
    };
    const Case cases[] = {
        {"Lobby.scene.json", R"(SelectExperienceById", "argument": "resin")",
         R"(SelectExperienceById", "argument": "resn")",
         "Lobby.scene.json: Lessons.Button.onClick: calls ExperienceController.SelectExperienceById with 'resn', an "
         "experience id that Experiences.asset.json lacks (did you mean 'resin'?)"},
        {"Lobby.scene.json", R"("argument": "Resin Basics")", R"("argument": "Resin basics")",
         "calls ExperienceController.SelectExperienceByName with 'Resin basics', an experience name that"},
        {"Lobby.scene.json", R"("argument": "second")", R"("argument": "2nd")",
         "calls SceneTransitionManager.StartTransition with '2nd', an experience id that Experiences.asset.json"},
        {"Lobby.scene.json", R"("argument": "course")", R"("argument": "cours")",
         "calls ModuleTransitionController.StartCompositeExperience with 'cours', a course id that Course.asset.json"},
        {"Lobby.scene.json", R"(StartModule", "argument": "resin")", R"(StartModule", "argument": "second")",
         "calls ModuleTransitionController.StartModule with 'second', a module id that Course.asset.json lacks"},
        {"Course.asset.json", R"("moduleId": "resin")", R"("moduleId": "resn")",
         "Course.asset.json: modules[0].moduleId: 'resn' is an experience id that Experiences.asset.json lacks (did "
         "you mean 'resin'?), so the module cannot start"},
        {"Experiences.asset.json", R"("scenePath": "Resin.scene.json")", R"("scenePath": "Resn.scene.json")",
         "Experiences.asset.json: availableExperiences[0].scenePath: 'Resn.scene.json' is not in the build list of "
         "project.json (did you mean 'Resin.scene.json'?)"},
        {"project.json", R"(, "Second.scene.json")", "",
         "availableExperiences[1].scenePath: 'Second.scene.json' is not in the build list of project.json"},
        {"Experiences.asset.json", R"("scenePath": "Resin.scene.json")", R"("sceneBuildIndex": 4)",
         "availableExperiences[0].sceneBuildIndex: the build list of project.json has no scene 4: it holds 4"},
        {"Experiences.asset.json", R"(, "scenePath": "Resin.scene.json")", "",
         "availableExperiences[0].scenePath: is empty, and names no scene to load"},
        {"Second.scene.json", R"("name": "Second")", R"("nmae": "Second")",
         "availableExperiences[1].scenePath: the scene 'Second.scene.json' does not load"},
        {"Course.asset.json", R"("scenePath": "Resin.scene.json")", R"("scenePath": "Resin")", ""},
        {"Course.asset.json", R"("scenePath": "Resin.scene.json")", R"("scenePath": "Lesson.scene.json")",
         "Course.asset.json: modules[0].scenePath: 'Lesson.scene.json' is not in the build list"},
        // The lobby stays loaded under each lesson, which is not the case for the first lesson under the second.
        {"Lobby.scene.json", R"({ "name": "Spot" })",
         R"({ "name": "Spot", "components": [{ "type": "ORVTask", "taskName": "Weigh" }] })",
         "Resin.scene.json: Scale.ORVTask.taskName: 'Weigh' is also the name of the task on Spot in Lobby.scene.json"},
    };
    for (const Case& test : cases) {
        for (const std::string file : {"TaskGraph.asset.json", "Resin.scene.json"})
            content.Write(file, Engine::Disk::Read("docs/example/" + file));
        content.Write("project.json", R"({ "name": "Lessons", "version": "1",
            "scenes": ["Boot.scene.json", "Lobby.scene.json", "Resin.scene.json", "Second.scene.json"] })");
        content.Write("Boot.scene.json", R"({ "objects": [] })");
        content.Write("Lobby.scene.json", R"({ "objects": [
            { "name": "Transitions", "components": [{ "type": "SceneTransitionManager",
                "experienceConfig": "Experiences.asset.json", "lobbyScenePath": "Lobby.scene.json" }] },
            { "name": "Courses", "components": [{ "type": "ModuleTransitionController",
                "availableCompositeExperiences": ["Course.asset.json"] }] },
            { "name": "Selector", "components": [{ "type": "ExperienceController" }] },
            { "name": "Lessons", "components": [{ "type": "Button", "onClick": [
                { "target": "Selector", "call": "ExperienceController.SelectExperienceById", "argument": "resin" },
                { "target": "Selector", "call": "ExperienceController.SelectExperienceByName", "argument": "Resin Basics" },
                { "target": "Transitions", "call": "SceneTransitionManager.StartTransition", "argument": "second" },
                { "target": "Courses", "call": "ModuleTransitionController.StartCompositeExperience",
                  "argument": "course" },
                { "target": "Courses", "call": "ModuleTransitionController.StartModule", "argument": "resin" } ] }] },
            { "name": "Spot" } ] })");
        content.Write("Second.scene.json", R"({ "objects": [{ "name": "Second",
            "components": [{ "type": "ORVTask", "taskName": "Weigh" }] }] })");
        content.Write("Experiences.asset.json", R"({ "type": "ExperienceConfiguration", "availableExperiences": [
            { "experienceId": "resin", "experienceName": "Resin Basics", "scenePath": "Resin.scene.json" },
            { "experienceId": "second", "experienceName": "Second", "scenePath": "Second.scene.json" } ] })");
        content.Write("Course.asset.json", R"({ "type": "CompositeExperience", "compositeExperienceId": "course",
            "modules": [{ "moduleId": "resin", "moduleName": "Resin Basics", "scenePath": "Resin.scene.json",
                          "taskGraph": "TaskGraph.asset.json" }] })");
        const std::string original = content.Read(test.file);
        content.Write(test.file, Engine::ReplaceAll(original, test.from, test.to));
        ASSERT_NE(content.Read(test.file), original) << test.from;

        const Outcome check = Orv({"check", "--content", content.Path()});
        EXPECT_EQ(check.status, test.line.empty() ? 0 : 2) << check.output;
        EXPECT_THAT(check.output, HasSubstr(test.line.empty() ? "Nothing is wrong in" : test.line)) << test.to;
    }
}

TEST_F(CommandsTest, DescribeShowsDefaultsTooltipsAndOperations) {
    EXPECT_THAT(Orv({"describe", "DelayTrigger"}).output,
                AllOf(HasSubstr("delay: float = 1"), HasSubstr("Seconds before"), HasSubstr("Trigger(bool = false)")));
}

TEST_F(CommandsTest, NewWritesALoadableAssetForEveryMenuAndNeverOverAFile) {
    const auto create = [&](const std::string& menu) {
        return RunProgram({"env", "-C", content.Path(), ProgramPath("orv"), "new", menu});
    };
    const std::vector<std::string> menus = create("?").Lines("  ");
    ASSERT_THAT(menus, Contains("Material"));
    for (const std::string& menu : menus) EXPECT_EQ(create(menu).status, 0) << menu;
    const Outcome run = PlayScene("[]", "");
    EXPECT_EQ(run.status, 0) << run.output;

    content.Write("NewMaterial.asset.json", "mine");
    EXPECT_EQ(create("Material").status, 2);
    EXPECT_EQ(content.Read("NewMaterial.asset.json"), "mine");
}

} // namespace
} // namespace Tests
