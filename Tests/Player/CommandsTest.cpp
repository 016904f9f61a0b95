#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Tests/Support/Program.h"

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

TEST_F(CommandsTest, CheckFindsWhatLoadsButCannotPlayAndWarnsOfTasksThatWillNotBind) {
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
        {"Roster.asset.json", R"("Bo")", R"("")", "Roster.asset.json: students[1].name: is empty", 2},
        {"Resin.scene.json", R"("taskName": "Weigh")", R"("taskName": "Pour")",
         "TaskGraph.asset.json: taskNodes[1].taskName: no scene of the build list holds a task named 'Weigh'", 0},
        {"Resin.scene.json", R"("taskName": "Weigh")", R"("taskName": "Gloves")",
         "Resin.scene.json: Scale.ORVTask.taskName: 'Gloves' is also the name of the task on Gloves in "
         "Resin.scene.json, and while both are loaded no graph binds any of its tasks",
         0},
        {"project.json", R"(["Resin.scene.json"])", R"(["Resin.scene.json", "Copy.scene.json"])",
         "Copy.scene.json: Gloves.ORVTask.taskName: 'Gloves' is also the name of the task on Gloves in "
         "Resin.scene.json",
         0},
    };
    for (const Case& test : cases) {
        for (const std::string file : {"project.json", "TaskGraph.asset.json", "Resin.scene.json"})
            content.Write(file, Engine::Disk::Read("docs/example/" + file));
        content.Write("Resin.scene.json",
                      Engine::ReplaceAll(content.Read("Resin.scene.json"), R"({ "name": "Eye")",
                                         R"({ "name": "Sign In", "components": [{ "type": "ORVStudentPINLogin",
                                              "rosterData": "Roster.asset.json" }] },
                                            { "name": "Eye")"));
        content.Write("Copy.scene.json", content.Read("Resin.scene.json"));
        content.Write("Roster.asset.json", R"({ "type": "ORVRosterData",
            "students": [{ "name": "Ann", "pin": "1234" }, { "name": "Bo", "pin": "5678" }] })");
        if (!test.from.empty())
            content.Write(test.file, Engine::ReplaceAll(content.Read(test.file), test.from, test.to));

        const Outcome check = Orv({"check", "--content", content.Path()});
        EXPECT_EQ(check.status, test.status) << check.output;
        EXPECT_THAT(check.output, HasSubstr(test.line)) << test.file << ": " << test.to;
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
