#include "Player/LessonCheck.h"

#include <algorithm>
#include <map>

#include "Engine/Core/Text.h"
#include "Runtime/Session/ORVRosterData.h"
#include "Runtime/Session/ORVStudentPINLogin.h"
#include "Runtime/Tasks/ORVTask.h"
#include "Runtime/Tasks/TaskGraphData.h"

namespace Player {
namespace {

using namespace Engine;
using ORV::ORVRosterData;

/// A task of a scene of the build list, which loads alone or beside the first scene, the lobby.
struct HeldTask {
    std::size_t sceneIndex;
    std::string scene;
    std::string object;

    bool IsLoadedWith(const HeldTask& other) const {
        return sceneIndex == other.sceneIndex || sceneIndex == 0 || other.sceneIndex == 0;
    }
};

struct SignInPanel {
    std::string scene;
    std::string object;
    int pinLength;
};

/// What the scenes of the build list hold, by task name and by the path of the roster that a panel reads.
struct BuildList {
    std::map<std::string, std::vector<HeldTask>> tasks;
    std::map<std::string, std::vector<SignInPanel>> panels;
    bool isRead = false;
};

BuildList ReadBuildList(Content& content) {
    BuildList list;
    const std::vector<std::string>& scenes = content.GetProject().scenes;
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        Problems reported; // `Content::Check` has given them already.
        const auto scene = content.BuildScene(scenes[index], static_cast<int>(index), reported);
        if (!scene) continue;
        list.isRead = true;
        for (const SceneObject* root : scene->Roots()) {
            for (const auto* task : root->GetComponentsInChildren<ORV::ORVTask>(Include::Inactive)) {
                if (!task->taskName.empty())
                    list.tasks[task->taskName].push_back({index, scenes[index], task->Object().Path()});
            }
            for (const auto* panel : root->GetComponentsInChildren<ORV::ORVStudentPINLogin>(Include::Inactive)) {
                if (panel->rosterData)
                    list.panels[panel->rosterData->assetPath].push_back(
                        {scenes[index], panel->Object().Path(), panel->pinLength});
            }
        }
    }
    return list;
}

void CheckGraph(const ORV::TaskGraphData& graph, const std::string& path, const BuildList& list, Problems& errors,
                Problems& warnings) {
    Reader reader(errors, path);
    for (const std::string& error : graph.ValidateGraph()) reader.Fail("{0}", error);
    if (!list.isRead) return;
    for (std::size_t index = 0; index < graph.taskNodes.size(); ++index) {
        const std::string& name = graph.taskNodes[index].taskName;
        if (name.empty() || list.tasks.contains(name)) continue;
        Reader(warnings, path, Format("taskNodes[{0}].taskName", index))
            .Fail("no scene of the build list holds a task named '{0}'", name);
    }
}

bool FitsPanel(const std::string& pin, const SignInPanel& panel) {
    return CountOf(pin) == panel.pinLength && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

void CheckRoster(const ORVRosterData& roster, const std::string& path, const BuildList& list, Problems& errors) {
    const std::vector<std::string> repeated = roster.FindDuplicatePINs();
    static const std::vector<SignInPanel> none;
    const auto found = list.panels.find(path);
    const std::vector<SignInPanel>& panels = found == list.panels.end() ? none : found->second;
    for (std::size_t index = 0; index < roster.students.size(); ++index) {
        const ORVRosterData::StudentEntry& student = roster.students[index];
        const std::string who = student.name.empty() ? "a student without a name" : student.name;
        if (student.name.empty()) Reader(errors, path, Format("students[{0}].name", index)).Fail("is empty");

        Reader reader(errors, path, Format("students[{0}].pin", index));
        if (student.pin.empty()) {
            reader.Fail("{0} has no PIN, and cannot sign in", who);
            continue;
        }
        const auto first = std::ranges::find(roster.students, student.pin, &ORVRosterData::StudentEntry::pin);
        if (Contains(repeated, student.pin) && &*first != &student)
            reader.Fail("{0} has the same PIN as {1}, and only {1} can sign in with it", who, first->name);
        for (const SignInPanel& panel : panels) {
            if (!FitsPanel(student.pin, panel))
                reader.Fail("{0} cannot type this PIN on the sign-in panel {1} of {2}, which takes {3} digits", who,
                            panel.object, panel.scene, panel.pinLength);
        }
    }
}

/// Any task name held twice unbinds every task of a graph while both holders are loaded.
void CheckTaskNames(const BuildList& list, Problems& warnings) {
    for (const auto& [name, holders] : list.tasks) {
        for (std::size_t later = 1; later < holders.size(); ++later) {
            const HeldTask& task = holders[later];
            const auto clash = std::find_if(holders.begin(), holders.begin() + static_cast<long>(later),
                                            [&](const HeldTask& earlier) { return task.IsLoadedWith(earlier); });
            if (clash == holders.begin() + static_cast<long>(later)) continue;
            Reader(warnings, task.scene, task.object + ".ORVTask.taskName")
                .Fail("'{0}' is also the name of the task on {1} in {2}, and while both are loaded no graph binds "
                      "any of its tasks",
                      name, clash->object, clash->scene);
        }
    }
}

} // namespace

void CheckLessons(Content& content, Problems& errors, Problems& warnings) {
    const BuildList list = ReadBuildList(content);
    for (const std::string& path : content.Files()) {
        if (!path.ends_with(Content::kAssetEnding)) continue;
        Problems reported;
        const std::shared_ptr<Asset> asset = content.GetAsset(path, reported);
        if (const auto* graph = dynamic_cast<const ORV::TaskGraphData*>(asset.get()))
            CheckGraph(*graph, path, list, errors, warnings);
        if (const auto* roster = dynamic_cast<const ORVRosterData*>(asset.get()))
            CheckRoster(*roster, path, list, errors);
    }
    CheckTaskNames(list, warnings);
}

} // namespace Player
