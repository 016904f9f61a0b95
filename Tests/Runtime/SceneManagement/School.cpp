/*
 * Supplies the project that the school tests run on, as JSON texts written to a temporary folder,
 * and the helpers of their fixture. The texts refer to each other by file name, object path and
 * id, so a rename in one has to be followed in the others. The constructor writes the files, loads
 * the project and then the first scene, whose transition manager brings in the lobby. The helpers
 * then drive that world and turn its scenes and report into short strings for comparison.
 */
#include "Tests/Runtime/SceneManagement/School.h"

#include "Engine/UI/Button.h"

namespace Tests {
namespace {

// The objects' names are the paths that the tests use with At and that the play scripts call.
// "Enrol" passes only the course's file, with no mode, to the same method that the tests call with
// one.
constexpr std::string_view kBoot = R"({"objects": [
    {"name": "Hub", "components": [{"type": "ORVManager"}]},
    {"name": "Reporter", "components": [{"type": "ORVReporter"}]},
    {"name": "Transitions", "components": [{"type": "SceneTransitionManager",
        "experienceConfig": "Catalogue.asset.json", "lobbyScenePath": "Lobby.scene.json"}]},
    {"name": "Courses", "components": [{"type": "ModuleTransitionController",
        "availableCompositeExperiences": ["Course.asset.json"]}]},
    {"name": "Enrol", "components": [{"type": "Button", "onClick": [{"target": "Courses",
        "call": "ModuleTransitionController.StartCompositeExperience", "argument": "Course.asset.json"}]}]}]})";

// "Progress" carries both a slider and a text, so one object serves as the panel, the bar and the
// status line.
constexpr std::string_view kLobby = R"({"objects": [
    {"name": "ORV_Keyboard"},
    {"name": "Selector", "position": [0, 1, 2], "components": [{"type": "ExperienceController",
        "selectedExperienceText": "Selector/Name", "requirementsText": "Selector/Needs",
        "canStartText": "Selector/CanStart", "transitionProgressPanel": "Progress",
        "transitionProgressBar": "Progress", "transitionStatusText": "Progress"}],
     "children": [
        {"name": "Name", "components": [{"type": "TextDisplay"}]},
        {"name": "Needs", "components": [{"type": "TextDisplay"}]},
        {"name": "CanStart", "components": [{"type": "TextDisplay"}]},
        {"name": "Mix", "components": [{"type": "Button", "onClick": [
            {"target": "Selector", "call": "ExperienceController.SelectExperienceById", "argument": "mix"}]}]},
        {"name": "Start", "components": [{"type": "Button", "onClick": [
            {"target": "Selector", "call": "ExperienceController.StartSelectedExperience"}]}]}]},
    {"name": "Progress", "components": [{"type": "Slider"}, {"type": "TextDisplay"}]}]})";

// Format replaces {0} with the lesson's name and leaves the other braces of the JSON alone. A
// click on "Done" goes through the forwarder, which announces "Button_Done"; that is the
// interaction the task requires, so the click completes it. "Exit" is authored inactive, which
// lets a test see that a transition switches such roots on.
constexpr std::string_view kLesson = R"({"objects": [
    {"name": "Sequence", "components": [{"type": "ORVSequenceManager", "taskGraph": "{0}.asset.json"}]},
    {"name": "Task", "components": [{"type": "ORVTask", "taskName": "{0}", "completionMode": "Interaction",
        "requiredInteractions": [{"interactionId": "Button_Done"}]}]},
    {"name": "Done", "components": [{"type": "PlayerInteractionForwarder"}, {"type": "Button", "onClick": [
        {"target": "Done", "call": "PlayerInteractionForwarder.OnButtonPressed", "argument": "Done"}]}]},
    {"name": "Exit", "active": false, "components": [{"type": "LobbyReturnTrigger"}, {"type": "Button", "onClick": [
        {"target": "Exit", "call": "LobbyReturnTrigger.ReturnToLobby"}]}]}]})";

// A single path: start, task, end. The node's taskName has to equal that of the ORVTask in the
// lesson's scene, and both come from the same {0}.
constexpr std::string_view kGraph = R"({"type": "TaskGraphData", "graphName": "{0}",
    "startNodes": [{"nodeId": "start"}], "taskNodes": [{"nodeId": "task", "taskName": "{0}"}],
    "endNodes": [{"nodeId": "end"}],
    "connections": [{"outputNodeId": "start", "inputNodeId": "task"}, {"outputNodeId": "task", "inputNodeId": "end"}]})";

// "mix" finds its scene by path and "cure" by build index: counting from 0 in the project's list,
// Boot is 0, Lobby 1, Mix 2 and Cure 3. "lost" names a file that WriteSchool does not write, for
// the tests of a failed load.
constexpr std::string_view kCatalogue = R"({"type": "ExperienceConfiguration", "availableExperiences": [
    {"experienceId": "mix", "experienceName": "Mixing", "scenePath": "Mix.scene.json", "maxPlayers": 1},
    {"experienceId": "cure", "experienceName": "Curing", "sceneBuildIndex": 3, "maxPlayers": 2},
    {"experienceId": "lost", "experienceName": "Lost", "scenePath": "Lost.scene.json", "maxPlayers": 2}]})";

// The module ids are also the experience ids of the catalogue, which is how a module finds its
// scene. Only the first module names a task graph.
constexpr std::string_view kCourse = R"({"type": "CompositeExperience", "compositeExperienceId": "course",
    "experienceName": "Course", "modules": [
    {"moduleId": "mix", "moduleName": "First", "taskGraph": "Mix.asset.json"},
    {"moduleId": "cure", "moduleName": "Second", "sequentialOrder": 2, "prerequisiteModuleIds": ["mix"]}]})";

} // namespace

void WriteSchool(const TempFolder& content) {
    // The order of the scenes fixes their build indices. Boot has to be first, because the
    // constructor loads index 0 and LoadedScenes leaves that index out; moving Cure would break
    // the catalogue.
    content.Write("project.json", R"({"name": "School", "version": "1.0.0",
        "scenes": ["Boot.scene.json", "Lobby.scene.json", "Mix.scene.json", "Cure.scene.json"]})");
    content.Write("Boot.scene.json", kBoot);
    content.Write("Lobby.scene.json", kLobby);
    content.Write("Catalogue.asset.json", kCatalogue);
    content.Write("Course.asset.json", kCourse);
    for (const std::string lesson : {"Mix", "Cure"}) {
        content.Write(lesson + ".scene.json", Format(kLesson, lesson));
        content.Write(lesson + ".asset.json", Format(kGraph, lesson));
    }
}

SchoolTest::SchoolTest() {
    WriteSchool(content);
    Problems problems;
    world->content.LoadProject(problems);
    Scenes().LoadNow(0, LoadMode::Replacing);
    // The lobby is loaded by the transition manager once Boot runs, so it needs a few frames
    // before a test can use it.
    Step(3);
    EXPECT_THAT(Errors(), IsEmpty());
}

void SchoolTest::AdvanceTo(State wanted) {
    // The wanted state is named on failure. Idle is also the state before a start, so Visit relies
    // on a successful StartTransition having left Idle by the time the condition is first tested.
    EXPECT_TRUE(AdvanceUntil([&] { return Transitions().GetCurrentState() == wanted; })) << EnumName(wanted);
}

void SchoolTest::Visit(const std::string& experienceId) {
    EXPECT_TRUE(Transitions().StartTransition(experienceId));
    AdvanceTo(State::Idle);
}

void SchoolTest::Click(const std::string& path) { At<Button>(path).Click(); }

std::vector<std::string> SchoolTest::LoadedScenes() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes().All()) {
        // Drops Boot, whose index is 0.
        if (scene->BuildIndex() < 1) continue;
        // One active root is enough to count as shown, so a lesson whose "Exit" is off still
        // appears without brackets. A scene with no roots would get them.
        const bool shown = std::ranges::any_of(scene->Roots(), &SceneObject::IsActive);
        names.push_back(Format(shown ? "{0}" : "({0})", scene->Name()));
    }
    return names;
}

std::vector<std::string> SchoolTest::Outcomes() {
    std::vector<std::string> outcomes;
    const auto report = ORV::ORVReporter::Instance().GetCurrentSessionReport();
    // No report yet gives an empty list.
    if (!report) return outcomes;
    for (const auto& record : report->experiencePerformances)
        outcomes.push_back(Format("{0}: {1}", record->experienceId, record->wasCompleted));
    return outcomes;
}

} // namespace Tests
