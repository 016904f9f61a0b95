/*
 * Runs the orv program as a user would and judges it by its exit status and the text it prints.
 * PlayScene takes the objects of one scene and the steps to perform on them, while Orv passes a
 * bare command line. Status 0 stands for success, warnings included, 1 for a step that failed
 * while the scene ran, and 2 for content, scripts or arguments that were refused. The long check
 * tests write a content folder with nothing wrong in it, change one piece per row by text
 * replacement and look for the line that change should cause.
 */
#include <sys/stat.h>

#include <filesystem>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Text.h"
#include "Tests/Support/Program.h"
#include "Tools/RecordsService/Crypto.h"

namespace Tests {
namespace {

using CommandsTest = ProgramTest;

// The two objects act on each other: a click on the button starts the timer, and the timer's
// action then hides the button. The delay is not set, so it is the default of 1 second, and
// logTriggerEvents gives the tests log lines to wait for.
constexpr std::string_view kScene = R"([
    {"name": "Go button", "components": [{"type": "Button", "onClick": [{"target": "Timer", "call": "DelayTrigger.Trigger"}]}]},
    {"name": "Timer", "position": [1, 2.5, 3], "components": [{"type": "DelayTrigger", "logTriggerEvents": true,
        "action": [{"target": "Go button", "call": "SceneObject.SetActive", "argument": false}]}]}])";

TEST_F(CommandsTest, AScriptClicksWaitsCallsAndPrints) {
    // The steps depend on timing. The click starts a 1 second delay, the call straight after it
    // still finds the trigger active, and until allows 1.1 seconds for the log line, a tenth more
    // than the delay. A # starts a comment even behind a step.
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
    // The four values come from the IsTriggerActive call and the three print steps; the calls of
    // SetPosition and Trigger add no line. The second value is false because the timer's action
    // has hidden the button by then.
    EXPECT_THAT(run.Lines("= "),
                ElementsAre("true", "false", "[0.0,0.1,0.0]",
                            R"([{"target":"Go button","call":"SceneObject.SetActive","argument":false}])"));
    EXPECT_THAT(run.Lines("[info] "), Contains("DelayTrigger on Timer: Starting trigger with 1 second delay"));
}

TEST_F(CommandsTest, AFailedStepGivesStatus1AndABadScriptStatus2BeforeAnythingRuns) {
    // Rows with status 1 are well formed and fail when their step runs; rows with status 2 are
    // refused on reading. So Trigger 3 is read and then fails on its type, while Trigger [ is no
    // JSON at all. In the row with two until steps the first uses up the log line that the timer
    // wrote on starting, and the second has nothing left to match. The row that waits 2 seconds
    // outlasts the 1 second delay, so the button is hidden by the time it is clicked.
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
        // An info line shows that the first step ran. With status 1 there must be one and with
        // status 2 none, even though the mistake stands on a later line than the valid call: the
        // whole script is read before a step is performed.
        EXPECT_EQ(run.Lines("[info] ").empty(), status == 2) << steps;
    }
}

TEST_F(CommandsTest, AMistakeInTheContentOrTheScriptShowsItsControlCharactersEscaped) {
    // The first row puts the characters into scene content, the second into the name of a step and
    // the third into an object's name, which is looked up at run time, hence its status 1. The
    // step is written as two literals because a hex escape takes in all hex digits after it, so
    // the c would become part of the escape before it. A backslash in a name is shown doubled.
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
        // Line feeds are missing from the forbidden set because the output ends its own lines with
        // them.
        EXPECT_THAT(run.output, AllOf(HasSubstr(shown), Not(ContainsRegex("[\r\x1b\x07\x7f]")))) << shown;
    }
}

TEST_F(CommandsTest, ANameFromTheRosterReachesTheOutputAndTheLogFileAsOneEscapedLine) {
    // Printed as it stands, the name would make two log lines, the second of which looks like an
    // info entry about Ada, and its escape sequence would clear a terminal.
    content.Write("Roster.asset.json", R"({"type": "ORVRosterData", "students": [
        {"name": "Eve\r\n[info] Ada\u001b[2J", "pin": "1234"}]})");
    // The hub's own pattern would take the line break but not the escape.
    const Outcome run = PlayScene(R"([{"name": "Log", "components": [{"type": "DebugCatcher"}]},
        {"name": "Hub", "components": [{"type": "ORVManager", "validateUsernameFormat": false}]},
        {"name": "Sign In", "components": [{"type": "ORVStudentPINLogin", "rosterData": "Roster.asset.json"}]}])",
                                  R"(call "Sign In" ORVStudentPINLogin.SubmitPIN "1234")");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string line = R"([ORVStudentPINLogin] Student authenticated: Eve\r\n[info] Ada\x1b[2J)";
    // Lines takes the prefix off, so a second entry made by the line break would begin with Ada
    // here. The log file is split into whole lines below, where the same entry would begin with
    // [info] Ada.
    EXPECT_THAT(run.Lines("[info] "), AllOf(Contains(line), Not(Contains(StartsWith("Ada")))));
    // The assertion has to end the test when there is no log file, since front() of an empty list
    // is undefined.
    ASSERT_THAT(data.Files("Log_"), SizeIs(1));
    const std::string logFile = data.Read(data.Files("Log_").front());
    EXPECT_THAT(Engine::Split(logFile, '\n'), AllOf(Contains(line), Not(Contains(StartsWith("[info] Ada")))));
    for (const std::string& shown : {run.output, logFile}) EXPECT_THAT(shown, Not(ContainsRegex("[\r\x1b]")));
}

TEST_F(CommandsTest, BadContentAndBadUsageGiveStatus2) {
    // Play has to come first, as it writes the Test.scene.json that check then reads from the same
    // content folder. Both must answer with the same single line and nothing else.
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
    // Opening a pipe to read waits until somebody writes to it, and nobody does here, so a run
    // that opened this file in the ordinary way would hang instead of failing. The /dev/zero row
    // is like it: reading that device never comes to an end.
    ASSERT_EQ(mkfifo(content.PathOf("pipe").c_str(), 0600), 0);
    // The limit is 16 << 20 = 16777216 bytes, and this file is one byte over it, at 16777217.
    // Resizing sets the length without the test having to write the bytes.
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
        // The whole output is compared, so a log line from a scene that had already started would
        // fail the row.
        EXPECT_EQ(run.output, "The certificates to trust (--ca-file) cannot be used: " + file + ": " + reason + "\n");
    }
    EXPECT_EQ(PlayScene(kScene, "", {"--ca-file", content.PathOf("certificate.pem")}).status, 0);
}

TEST_F(CommandsTest, PlayRefusesADataFolderThatHoldsTheKeysOrIsInUseByAnotherRun) {
    const auto playOn = [&](const std::string& folder) {
        return Orv({"play", "--headless", "--content", content.Path(), "--data", folder, "--script",
                    home.Write("steps.txt", "")});
    };
    // playOn writes a script but no scene, so this run leaves one in the content folder for the
    // runs that follow.
    PlayScene(kScene, "");
    // These are a folder that is the key's own, one above it, and the first again, spelled with a
    // detour and a trailing slash. Comparing the paths as text would miss the last, though the
    // message repeats each path as it was typed.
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
            // Plays the part of another run. The claim ends with the inner block, so the run after
            // that block meets a free folder and must succeed.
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
    // All permissions means mode 0777, which the run cuts to 0700 and reports. It then goes on and
    // still ends with status 0.
    std::filesystem::permissions(data.Path(), std::filesystem::perms::all);
    const Outcome run = PlayScene(R"([{"name": "Log", "components": [{"type": "DebugCatcher"}]}])", "");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.Lines("[warning] "), ElementsAre("The data folder " + data.Path() +
                                                     " was open to changes by other accounts; it is now of mode 0700"));
    EXPECT_EQ(std::filesystem::status(data.Path()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(CommandsTest, PoolsOfTemplatesThatCopyOneAnotherAreRefusedByCheckAndPlayAlike) {
    // Each template holds a pool of the other, so filling one pool would need copies that fill the
    // next, without end. The scene enters the ring at A, and the error is placed at B, where the
    // path comes back to A. The templates give their objects no name, and the message calls the
    // object B after its file.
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
    // The text from is looked for in file and replaced by to, and line is a part of the output
    // expected afterwards. A status of 0 beside a complaint marks it as a warning.
    struct Case {
        std::string file, from, to, line;
        int status;
    };
    const std::string panel = "Sign In of Resin.scene.json, which takes 4 digits";
    // The rows that use this replace the opening of the Eye object, so the text made here puts an
    // Exit object in front and ends with that opening again. The argument is spliced in right
    // behind the dot and closes the quotes itself: LoadScene", "argument": 1 becomes "call":
    // "SceneChanger.LoadScene", "argument": 1.
    const auto changer = [](const std::string& call) {
        return R"({ "name": "Exit", "components": [{ "type": "SceneChanger" }, { "type": "Button",
                    "onClick": [{ "target": "Exit", "call": "SceneChanger.)" +
               call + R"( }] }] }, { "name": "Eye")";
    };
    // The first row changes nothing and shows that the starting files pass. The sign-in panel
    // takes 4 digits, so 56a8 fails for its letter and 56789 for its length; with pinLength 5 the
    // complaint moves to Ann, whose 1234 is then too short. The build list holds one scene, number
    // 0, so LoadScene with 1 or 2 is an error while 0 passes. An http address is refused for
    // records.example but accepted for 127.0.0.1. Root objects may share a name until a path has
    // to reach one of them, which is why the two extra Weigh objects draw no warning.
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
         R"("inputNodeId": "weigh", "connectionType": "Failure" })",
         "TaskGraph.asset.json: taskNodes[0]: no connection from the task 'Gloves' follows its success, so a run "
         "that passes it stops there",
         0},
        {"TaskGraph.asset.json", R"({ "outputNodeId": "weigh", "inputNodeId": "end" } ])",
         R"({ "outputNodeId": "weigh", "inputNodeId": "end" },
            { "outputNodeId": "weigh", "inputNodeId": "weigh", "connectionType": "Retry" },
            { "outputNodeId": "weigh", "inputNodeId": "end", "connectionType": "Failure" } ])",
         "Nothing is wrong in", 0},
        {"TaskGraph.asset.json", R"("inputNodeId": "end" })", R"("inputNodeId": "end", "connectionType": "Timeout" })",
         "TaskGraph.asset.json: top level: no path from a start node reaches an end node", 0},
        {"TaskGraph.asset.json", R"({ "outputNodeId": "weigh", "inputNodeId": "end" } ])",
         R"({ "outputNodeId": "weigh", "inputNodeId": "mix" }, { "outputNodeId": "mix", "inputNodeId": "end" } ],
            "branchNodes": [{ "nodeId": "mix" }])",
         "TaskGraph.asset.json: branchNodes[0]: a run that comes to the branch node 'mix' stops there", 0},
        {"Service.asset.json", "https://", "http://",
         "Service.asset.json: apiBaseUrl: every request to 'http://records.example' is refused", 0},
        {"Service.asset.json", "https://", "", "apiBaseUrl: every request to 'records.example' is refused", 0},
        {"Service.asset.json", "https://", "https://admin:secret@",
         "apiBaseUrl: every request to 'https://***@records.example' is refused: The URL must not hold a user name "
         "or password",
         0},
        {"Service.asset.json", "https://", "https://admin:se@cret@",
         "apiBaseUrl: every request to 'https://***@records.example' is refused: The URL is not valid", 0},
        {"Service.asset.json", "https://records.example", "http://127.0.0.1:8743", "Nothing is wrong in", 0},
        {"Resin.scene.json", R"("taskGraph": "TaskGraph.asset.json", )", "",
         "Resin.scene.json: Sequence.ORVSequenceManager.taskGraph: is empty, and no course hands this scene a graph, "
         "so the lesson never starts",
         2},
        {"Resin.scene.json", R"("rosterData": "./Roster.asset.json")", R"("pinLength": 4)",
         "Resin.scene.json: Sign In.ORVStudentPINLogin.rosterData: is empty, so nobody can sign in", 2},
        {"Resin.scene.json", R"({ "name": "Eye")",
         R"({ "name": "Picker", "components": [{ "type": "ExperienceController" }] },
                                                     { "name": "Eye")",
         "Resin.scene.json: Picker.ExperienceController: no scene loaded with it holds a SceneTransitionManager", 2},
        {"Resin.scene.json", R"({ "name": "Eye")", changer(R"(LoadSceneByName", "argument": "Workshop")"),
         "Resin.scene.json: Exit.Button.onClick: calls SceneChanger.LoadSceneByName with 'Workshop', which names no "
         "scene of the build list of project.json\n",
         2},
        {"Resin.scene.json", R"({ "name": "Eye")", changer(R"(LoadSceneByName", "argument": "Resn")"),
         "with 'Resn', which names no scene of the build list of project.json (did you mean 'Resin'?)", 2},
        {"Resin.scene.json", R"({ "name": "Eye")", changer(R"(LoadScene", "argument": 1)"),
         "Exit.Button.onClick: calls SceneChanger.LoadScene with 1, but the build list of project.json has no scene 1: "
         "it holds 1",
         2},
        {"Resin.scene.json", R"({ "name": "Eye")",
         changer(R"(LoadScene", "argument": 0 }, { "target": "Exit", "call": "SceneChanger.LoadSceneByName",
                    "argument": "Resin.scene.json" }, { "target": "Exit", "call": "SceneChanger.LoadSceneByName",
                    "argument": "Resin")"),
         "Nothing is wrong in", 0},
        {"Resin.scene.json", R"({ "name": "Eye")", R"({ "name": "Exit", "components": [{ "type": "SceneChanger" },
                   { "type": "EventInvoker", "events": [[], [{ "target": "Exit", "call": "SceneChanger.LoadScene",
                                                               "argument": 2 }]] }] },
                 { "name": "Eye")",
         "Resin.scene.json: Exit.EventInvoker.events: calls SceneChanger.LoadScene with 2, but the build list", 2},
        // A path of names reaches the first object of each name.
        {"Resin.scene.json", R"({ "name": "Eye")", R"({ "name": "Keys", "components": [{ "type": "KeyEventManager",
                   "keyboardEvents": [{ "keycode": "Space", "keyEvent": [{ "target": "Hint", "call": "TextDisplay.SetText",
                                                                           "argument": "Go" }] }] }] },
                 { "name": "Hint", "components": [{ "type": "TextDisplay" }] }, { "name": "Eye")",
         "Resin.scene.json: Keys.KeyEventManager.keyboardEvents: 'Hint' reaches only the first of the objects named "
         "'Hint' at the top of the scene",
         0},
        {"Resin.scene.json", R"({ "name": "Eye")",
         R"({ "name": "Gloves", "components": [{ "type": "ORVTask", "taskName": "Gloves again" },
                   { "type": "Button", "onClick": [{ "target": "Gloves", "call": "ORVTask.SignalPass" }] }] },
                 { "name": "Eye")",
         "Resin.scene.json: Gloves.Button.onClick: 'Gloves' reaches only the first of the objects named 'Gloves' at "
         "the top of the scene",
         0},
        {"Resin.scene.json", R"({ "name": "Eye")", R"({ "name": "Report", "components": [{ "type": "TextDisplay" }] },
                                                     { "name": "Eye")",
         "Resin.scene.json: Sequence.ORVSequenceReport.reportDisplay: 'Report' reaches only the first of the objects "
         "named 'Report' at the top of the scene",
         0},
        {"Resin.scene.json", R"({ "name": "Eye")", R"({ "name": "Weigh" }, { "name": "Weigh" }, { "name": "Eye")",
         "Nothing is wrong in", 0},
        // Only the lobby switches on every root of a scene.
        {"Resin.scene.json", R"({ "name": "Report",)", R"({ "name": "Report", "active": false,)", "Nothing is wrong in",
         0},
    };
    for (const Case& test : cases) {
        // Each row starts from fresh copies, since the row before it may have changed one of them.
        // The path is relative, so the test has to run from the folder that holds docs.
        for (const std::string file : {"project.json", "TaskGraph.asset.json", "Resin.scene.json"})
            content.Write(file, Engine::Disk::Read("docs/example/" + file));
        // Adds the sign-in panel that uses the roster and that the rows about PINs expect to see
        // named. It goes in front of Eye and keeps Eye's opening text, because many rows look for
        // that text to insert objects of their own.
        content.Write("Resin.scene.json",
                      Engine::ReplaceAll(content.Read("Resin.scene.json"), R"({ "name": "Eye")",
                                         R"({ "name": "Sign In", "components": [{ "type": "ORVStudentPINLogin",
                                              "rosterData": "./Roster.asset.json" }] },
                                            { "name": "Eye")"));
        // Taken before the row's change and left out of the build list, so its doubled task names
        // draw no complaint until a row adds the file to project.json.
        content.Write("Copy.scene.json", content.Read("Resin.scene.json"));
        content.Write("Roster.asset.json", R"({ "type": "ORVRosterData",
            "students": [{ "name": "Ann", "pin": "1234" }, { "name": "Bo", "pin": "5678" }] })");
        content.Write("Service.asset.json",
                      R"({ "type": "ORVDatabaseConfig", "apiBaseUrl": "https://records.example" })");
        if (!test.from.empty()) {
            const std::string original = content.Read(test.file);
            content.Write(test.file, Engine::ReplaceAll(original, test.from, test.to));
            // If the example is edited and no longer holds the text, the replacement does nothing,
            // and a row that expects no complaint would pass without testing anything. The
            // assertion turns that into a failure.
            ASSERT_NE(content.Read(test.file), original) << test.from;
        }

        const Outcome check = Orv({"check", "--content", content.Path()});
        EXPECT_EQ(check.status, test.status) << check.output;
        EXPECT_THAT(check.output, HasSubstr(test.line)) << test.file << ": " << test.to;
    }
}

TEST_F(CommandsTest, CheckClosesWithALineThatHoldsWhateverItWarnsOfAndShowsTheFolderEscaped) {
    // The folder's name holds an escape and a bell, which the closing line has to show as readable
    // text. The raw literal below spells out that text, backslashes included.
    const std::string folder = "Resin\x1b]0;x\x07";
    const std::string shown = content.PathOf(R"(Resin\x1b]0;x\x07)");
    // With Timeout on the connection from Weigh to the end node, the success of Weigh leads
    // nowhere and no end can be reached. Those are two separate warnings, which gives the 2 in the
    // last line. The whole output is compared, so their order counts as well.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Nothing is wrong in '" + shown + "'.\n"},
        {R"("connectionType": "Timeout" })",
         "TaskGraph.asset.json: taskNodes[1]: no connection from the task 'Weigh' follows its success, so a run that "
         "passes it stops there\n"
         "TaskGraph.asset.json: top level: no path from a start node reaches an end node, so no run ends\n"
         "Nothing stops '" +
             shown + "' from loading, but look at the 2 warnings above.\n"},
    };
    for (const auto& [connection, output] : cases) {
        for (const std::string file : {"project.json", "TaskGraph.asset.json", "Resin.scene.json"})
            content.Write(folder + "/" + file, Engine::Disk::Read("docs/example/" + file));
        const std::string graph = folder + "/TaskGraph.asset.json";
        // The text found ends with the connection's closing brace, and the row's own text brings
        // that brace back.
        if (!connection.empty())
            content.Write(graph, Engine::ReplaceAll(content.Read(graph), R"("inputNodeId": "end" })",
                                                    R"("inputNodeId": "end", )" + connection));
        const Outcome check = Orv({"check", "--content", content.PathOf(folder)});
        EXPECT_EQ(check.status, 0);
        EXPECT_EQ(check.output, output);
    }
}

TEST_F(CommandsTest, CheckNamesAMistakeInALessonSceneAndBlamesNoGraphForWhatTheSceneWouldHaveHeld) {
    for (const std::string file : {"project.json", "TaskGraph.asset.json", "Resin.scene.json"})
        content.Write(file, Engine::Disk::Read("docs/example/" + file));
    // The misspelled field leaves the first object without a name, hence objects[0] in the
    // message, and keeps the whole scene from loading. Its tasks are then unknown, and the graph
    // that needs them must not be reported for it. Comparing the full output below proves that no
    // such second line appears.
    content.Write("Resin.scene.json",
                  Engine::ReplaceAll(content.Read("Resin.scene.json"), R"({ "name": "Eye",)", R"({ "nmae": "Eye",)"));
    const Outcome check = Orv({"check", "--content", content.Path()});
    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(check.output, "Resin.scene.json: objects[0]: unknown field 'nmae' (did you mean 'name'?)\n");
}

TEST_F(CommandsTest, CheckFindsWhatTheLobbyNamesButCannotFind) {
    struct Case {
        std::string file, from, to, line;
        // Set when the expected line is a warning, which leaves the status at 0. Rows without it
        // expect status 2, unless their line is empty.
        bool warns = false;
        std::string unloadable = {}; ///< A scene made one that does not load.
    };
    // An empty line stands for a change that has to be accepted: a module's scene may be given as
    // Resin without its ending, and the resin scene may lose its own graph because the course
    // hands it one. The second scene may not, as its module carries no graph. The row on order
    // rests on a default: the resin module sets no sequentialOrder and counts as 1, so giving the
    // second module 0 puts it ahead of its own prerequisite. Settings that hide a lesson draw a
    // warning unless a control can change them, as the row with SetVRMode and DecrementPlayerCount
    // shows.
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
        {"Lobby.scene.json", R"(StartModule", "argument": "resin")", R"(StartModule", "argument": "third")",
         "calls ModuleTransitionController.StartModule with 'third', a module id that Course.asset.json lacks"},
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
        // A graph's tasks are looked for in the scenes that run it, and in those loaded with them.
        {"Resin.scene.json", R"("taskName": "Weigh")", R"("taskName": "Wiegh")",
         "TaskGraph.asset.json: taskNodes[1].taskName: Resin.scene.json runs this graph, and neither it nor a scene "
         "loaded with it holds a task named 'Weigh' (did you mean 'Wiegh'?), so a run stops at its node"},
        {"Second.scene.json", R"("taskGraph": "Second.asset.json")", R"("taskGraph": "TaskGraph.asset.json")",
         "TaskGraph.asset.json: taskNodes[0].taskName: Second.scene.json runs this graph, and neither it nor a scene "
         "loaded with it holds a task named 'Gloves'"},
        {"Course.asset.json", R"("taskGraph": "TaskGraph.asset.json")", R"("taskGraph": "Second.asset.json")",
         "Second.asset.json: taskNodes[1].taskName: Resin.scene.json runs this graph, and neither it nor a scene "
         "loaded with it holds a task named 'Mix'"},
        {"Resin.scene.json", R"("taskGraph": "TaskGraph.asset.json", )", "", ""},
        {"Second.scene.json", R"("taskGraph": "Second.asset.json",)", "",
         "Second.scene.json: Sequence.ORVSequenceManager.taskGraph: is empty, and no course hands this scene a graph"},
        // A course runs to its end only if each of its modules can start once.
        {"Course.asset.json", R"(["resin"])", R"(["resn"])",
         "Course.asset.json: modules[1].prerequisiteModuleIds[0]: 'resn' is not the id of a module of this course "
         "(did you mean 'resin'?), so the module can never start"},
        {"Course.asset.json", R"("TaskGraph.asset.json" })",
         R"("TaskGraph.asset.json", "prerequisiteModuleIds": ["second"] })",
         "Course.asset.json: modules[0].prerequisiteModuleIds: no order of the modules meets these prerequisites, so "
         "the module can never start: resin > second > resin"},
        {"Course.asset.json", R"("moduleId": "second")", R"("moduleId": "resin")",
         "Course.asset.json: modules[1].moduleId: 'resin' is also the id of modules[0], so this module never runs"},
        {"Course.asset.json", R"("moduleName": "Second")", R"("moduleName": "")",
         "Course.asset.json: modules[1].moduleName: is empty"},
        {"Course.asset.json", R"("moduleId": "second")", R"("moduleId": "")",
         "Course.asset.json: modules[1].moduleId: is empty, and the course cannot start a module without one"},
        {"Course.asset.json", R"("sequentialOrder": 2)", R"("sequentialOrder": 0)",
         "Course.asset.json: modules[1].prerequisiteModuleIds[0]: 'resin' has a later sequentialOrder (1) than this "
         "module (0), and starts first",
         true},
        {"Experiences.asset.json", R"("experienceId": "second")", R"("experienceId": "resin")",
         "Experiences.asset.json: availableExperiences[1].experienceId: 'resin' is also the id of "
         "availableExperiences[0], and every transition to it starts that one"},
        // The lobby's own fields.
        {"Lobby.scene.json", R"("lobbyScenePath": "Lobby.scene.json")", R"("lobbyScenePath": "Lobbby.scene.json")",
         "Lobby.scene.json: Transitions.SceneTransitionManager.lobbyScenePath: 'Lobbby.scene.json' is not in the "
         "build list of project.json (did you mean 'Lobby.scene.json'?)"},
        {"Lobby.scene.json", R"("lobbyScenePath": "Lobby.scene.json")", R"("lobbyScenePath": "Second.scene.json")",
         "Lobby.scene.json: Transitions.SceneTransitionManager.lobbyScenePath: the scene 'Second.scene.json' does not "
         "load, so no lesson can go back to it",
         false, "Second.scene.json"},
        {"Lobby.scene.json", R"("experienceConfig": "Experiences.asset.json", )", "",
         "Lobby.scene.json: Transitions.SceneTransitionManager.experienceConfig: is empty, so the lobby offers nothing "
         "and every transition fails"},
        // What the catalogue offers, and how the lobby shows it.
        {"Experiences.asset.json", R"("scenePath": "Second.scene.json")", R"("scenePath": "Resin.scene.json")",
         "Experiences.asset.json: availableExperiences[1].experienceId: 'second' opens Resin.scene.json, whose "
         "sequence manager Sequence runs the lesson 'resin'",
         true},
        {"Lobby.scene.json", R"({ "type": "ExperienceController" })",
         R"({ "type": "ExperienceController", "isVRSession": false })",
         "Experiences.asset.json: availableExperiences[0]: the selector Selector of Lobby.scene.json never offers "
         "'resin' (it is set for no headset, and no control calls SetVRMode), so a button that selects it leaves "
         "the selection as it was",
         true},
        {"Lobby.scene.json", R"({ "type": "ExperienceController" })",
         R"({ "type": "ExperienceController", "currentPlayerCount": 5 })",
         "never offers 'second' (it is set for 5 players, and no control calls SetPlayerCount)", true},
        {"Lobby.scene.json", R"({ "type": "ExperienceController" })",
         R"({ "type": "ExperienceController", "isVRSession": false, "currentPlayerCount": 5, "onHostStatusChanged": [
              { "target": "Selector", "call": "ExperienceController.SetVRMode", "argument": true },
              { "target": "Selector", "call": "ExperienceController.DecrementPlayerCount" } ] })",
         ""},
        {"Resin.scene.json", R"({ "name": "Report",)", R"({ "name": "Report", "active": false,)",
         "Resin.scene.json: Report: is inactive, but the lobby switches on every root object of the scene when it "
         "shows it",
         true},
    };
    for (const Case& test : cases) {
        // The graph and the resin scene come from the example and the other files are written
        // below. The names they use for one another agree until the row's change breaks one of
        // them.
        for (const std::string file : {"TaskGraph.asset.json", "Resin.scene.json"})
            content.Write(file, Engine::Disk::Read("docs/example/" + file));
        // The four scenes are numbered 0 to 3, so the row that asks for scene 4 takes the first
        // number past the end.
        content.Write("project.json", R"({ "name": "Lessons", "version": "1",
            "scenes": ["Boot.scene.json", "Lobby.scene.json", "Resin.scene.json", "Second.scene.json"] })");
        content.Write("Boot.scene.json", R"({ "objects": [] })");
        // The Lessons button makes five calls whose arguments all exist in the catalogue or the
        // course, and the rows spoil them one at a time. Spot is an empty object on which a row
        // can hang a task.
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
        // Weigh is also a task of the resin lesson, but Mix is not. Handing Second.asset.json to
        // the resin scene therefore fails at its Mix node, and handing TaskGraph.asset.json to
        // this scene fails at Gloves.
        content.Write("Second.scene.json", R"({ "objects": [
            { "name": "Second", "components": [{ "type": "ORVTask", "taskName": "Weigh" }] },
            { "name": "Mixer", "components": [{ "type": "ORVTask", "taskName": "Mix" }] },
            { "name": "Sequence", "components": [{ "type": "ORVSequenceManager", "taskGraph": "Second.asset.json",
                "experienceId": "second" }] } ] })");
        content.Write("Second.asset.json", R"({ "type": "TaskGraphData", "startNodes": [{ "nodeId": "start" }],
            "taskNodes": [{ "nodeId": "weigh", "taskName": "Weigh" }, { "nodeId": "mix", "taskName": "Mix" }],
            "endNodes": [{ "nodeId": "end" }],
            "connections": [{ "outputNodeId": "start", "inputNodeId": "weigh" },
                            { "outputNodeId": "weigh", "inputNodeId": "mix" },
                            { "outputNodeId": "mix", "inputNodeId": "end" }] })");
        content.Write("Experiences.asset.json", R"({ "type": "ExperienceConfiguration", "availableExperiences": [
            { "experienceId": "resin", "experienceName": "Resin Basics", "scenePath": "Resin.scene.json" },
            { "experienceId": "second", "experienceName": "Second", "scenePath": "Second.scene.json" } ] })");
        // The first module brings its graph along and leaves sequentialOrder out; the second
        // leaves the graph to its scene and needs the first. Several rows depend on these
        // differences.
        content.Write("Course.asset.json", R"({ "type": "CompositeExperience", "compositeExperienceId": "course",
            "modules": [{ "moduleId": "resin", "moduleName": "Resin Basics", "scenePath": "Resin.scene.json",
                          "taskGraph": "TaskGraph.asset.json" },
                        { "moduleId": "second", "moduleName": "Second", "scenePath": "Second.scene.json",
                          "sequentialOrder": 2, "prerequisiteModuleIds": ["resin"] }] })");
        const std::string original = content.Read(test.file);
        content.Write(test.file, Engine::ReplaceAll(original, test.from, test.to));
        ASSERT_NE(content.Read(test.file), original) << test.from;
        // Written last, over the good copy from above, so that the row meets a lobby path to a
        // scene that is in the build list and yet does not load.
        if (!test.unloadable.empty()) content.Write(test.unloadable, R"({ "objects": [{ "nmae": "Broken" }] })");

        const Outcome check = Orv({"check", "--content", content.Path()});
        EXPECT_EQ(check.status, test.line.empty() || test.warns ? 0 : 2) << check.output;
        // Check closes with another sentence once it has warned of something, so finding this one
        // also rules out warnings.
        EXPECT_THAT(check.output, HasSubstr(test.line.empty() ? "Nothing is wrong in" : test.line)) << test.to;
    }
}

TEST_F(CommandsTest, DescribeShowsDefaultsTooltipsAndOperations) {
    // The default shown for Trigger's argument is what lets the scripts above call it without one.
    EXPECT_THAT(Orv({"describe", "DelayTrigger"}).output,
                AllOf(HasSubstr("delay: float = 1"), HasSubstr("Seconds before"), HasSubstr("Trigger(bool = false)")));
}

TEST_F(CommandsTest, NewWritesALoadableAssetForEveryMenuAndNeverOverAFile) {
    // The new command writes its file into the folder it is run from, so env -C enters the content
    // folder first, where the play run below looks for the files.
    const auto create = [&](const std::string& menu) {
        return RunProgram({"env", "-C", content.Path(), ProgramPath("orv"), "new", menu});
    };
    // The question mark is no menu; the answer to it lists the menus on lines indented by two
    // spaces. Taking the names from there means that a menu added later is tested without a change
    // here.
    const std::vector<std::string> menus = create("?").Lines("  ");
    ASSERT_THAT(menus, Contains("Material"));
    for (const std::string& menu : menus) EXPECT_EQ(create(menu).status, 0) << menu;
    // An empty scene is enough, since the point is that play accepts the new assets lying in the
    // content folder.
    const Outcome run = PlayScene("[]", "");
    EXPECT_EQ(run.status, 0) << run.output;

    // This has to follow the play run, because the text is not JSON and the folder had to load
    // there. It replaces the file made by the loop, so that an overwrite by the second command
    // would show as changed text.
    content.Write("NewMaterial.asset.json", "mine");
    EXPECT_EQ(create("Material").status, 2);
    EXPECT_EQ(content.Read("NewMaterial.asset.json"), "mine");
}

} // namespace
} // namespace Tests
