/*
 * Checks that what scenes and assets refer to by id, name, path or index can be found, and words
 * each failure for the person who wrote the content. The checks read an already built BuildList
 * and append to the caller's lists of errors and warnings. Authored listeners are first turned
 * into Wiring records, which serve both the lookup of call arguments and the judgement of what a
 * selector can offer. Which transition managers count for a selector or a module controller is
 * decided by BuildList::AreLoadedTogether.
 */
#include "Player/CatalogueCheck.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Text.h"
#include "Engine/Types/BoundCall.h"
#include "Player/CourseCheck.h"
#include "Runtime/SceneManagement/CompositeExperience.h"
#include "Runtime/SceneManagement/ExperienceConfiguration.h"
#include "Runtime/SceneManagement/ExperienceController.h"
#include "Runtime/SceneManagement/ModuleTransitionController.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"
#include "Runtime/Session/ORVStudentPINLogin.h"
#include "Runtime/Tasks/ORVSequenceManager.h"

namespace Player {
namespace {

using namespace Engine;
using ORV::CompositeExperience;
using ORV::ExperienceConfiguration;

// Reports at most one failure for each entry. The cases run from naming nothing, through naming a
// scene that the list lacks, to naming one that did not build, so the last case can rely on a
// valid index. A sceneBuildIndex of 0 or more is taken as the way the entry names its scene, and
// the failure is then placed on that field instead of scenePath.
void CheckScene(const ORV::SceneReference& entry, const BuildList& list, Reader& reader) {
    const int index = list.IndexOf(entry.GetSceneIdentifier());
    if (!entry.NamesAScene()) {
        const Reader::Scope scope(reader, "scenePath");
        reader.Fail("is empty, and names no scene to load");
    } else if (index < 0 && entry.sceneBuildIndex >= 0) {
        const Reader::Scope scope(reader, "sceneBuildIndex");
        reader.Fail("the build list of project.json has no scene {0}: it holds {1}", entry.sceneBuildIndex,
                    list.Paths().size());
    } else if (index < 0) {
        const Reader::Scope scope(reader, "scenePath");
        reader.Fail("'{0}' is not in the build list of project.json{1}", entry.scenePath,
                    DidYouMean(entry.scenePath, list.Paths()));
    } else if (!list.Scenes()[static_cast<std::size_t>(index)]) {
        const Reader::Scope scope(reader, entry.sceneBuildIndex >= 0 ? "sceneBuildIndex" : "scenePath");
        reader.Fail("the scene '{0}' does not load", list.Paths()[static_cast<std::size_t>(index)]);
    }
}

/// Ids or names, and where they come from.
struct Known {
    std::vector<std::string> names;
    // Paths of the assets that were read, each once. Empty means that no catalogue or course was
    // found at all, which callers treat as nothing to check against; a catalogue without entries
    // still leaves its path here, so every lookup in it fails.
    std::vector<std::string> sources;

    void Add(const std::string& name) { names.push_back(name); }
    void From(const Asset& asset) {
        if (!Contains(sources, asset.assetPath)) sources.push_back(asset.assetPath);
    }
};

void AddExperiences(Known& known, const ExperienceConfiguration& catalogue, bool byName) {
    for (const auto& experience : ORV::Entries(catalogue.availableExperiences))
        known.Add(byName ? experience->experienceName : experience->experienceId);
    known.From(catalogue);
}

/// The catalogues of the transition managers that can be loaded with the scene at `index`, one of which a
/// selector there or a module controller finds.
Known ExperiencesNear(const BuildList& list, std::size_t index, bool byName) {
    // Merges the catalogues of all the managers in reach, so an id counts as known when any one of
    // them has it.
    Known known;
    for (const auto& [place, manager] : list.All<ORV::SceneTransitionManager>()) {
        if (manager->experienceConfig && list.AreLoadedTogether(place, index))
            AddExperiences(known, *manager->experienceConfig, byName);
    }
    return known;
}

// Collects module ids when `modules` is set and course ids otherwise. The course assets are the
// sources in both cases, as the modules are listed inside them.
Known CoursesOf(const ORV::ModuleTransitionController& controller, bool modules) {
    Known known;
    for (const auto& course : ORV::Entries(controller.availableCompositeExperiences)) {
        if (!modules) known.Add(course->compositeExperienceId);
        for (const auto& module : ORV::Entries(course->modules)) {
            if (modules) known.Add(module->moduleId);
        }
        known.From(*course);
    }
    return known;
}

/// An authored listener, with the argument that it passes of its own, if any.
struct Wiring {
    std::size_t sceneIndex;
    std::string place;
    const SceneObject* target;
    MemberName call;
    Json value;

    const std::string* Text() const { return value.As<std::string>(); }
};

std::vector<Wiring> AuthoredCalls(const BuildList& list) {
    std::vector<Wiring> calls;
    for (AuthoredListener& listener : list.Listeners()) {
        // Listeners come only from scenes that were built, so the scene pointer here is not null.
        // The target is looked up from the top of the listener's own scene, and later steps allow
        // for a null target.
        calls.push_back({listener.sceneIndex, std::move(listener.place),
                         list.Scenes()[listener.sceneIndex]->Top().FindChild(listener.target),
                         MemberName(listener.call), std::move(listener.argument)});
    }
    return calls;
}

/// What a call looks its argument up in, and what it is called there; nothing for a call that names none.
std::optional<std::pair<Known, std::string>> LookedUpIn(const BuildList& list, const Wiring& wiring) {
    // The caller must pass only wirings whose argument is text, because the course case below
    // reads Text() without a test. CheckLobbyCalls skips the others first.
    const std::string& type = wiring.call.type;
    const std::string& member = wiring.call.member;
    // Selector calls are looked up by the listener's scene alone, so they are checked even when
    // the target object was not found. The calls further down need the component on the target,
    // because its own catalogue or courses are what the argument is looked up in.
    if (type == "ExperienceController" && (member == "SelectExperienceById" || member == "SelectExperienceByName")) {
        const bool byName = member == "SelectExperienceByName";
        return std::pair(ExperiencesNear(list, wiring.sceneIndex, byName),
                         byName ? "an experience name" : "an experience id");
    }
    if (!wiring.target) return std::nullopt;
    const auto* manager = wiring.target->GetComponent<ORV::SceneTransitionManager>();
    if (type == "SceneTransitionManager" && member == "StartTransition" && manager && manager->experienceConfig) {
        Known experiences;
        AddExperiences(experiences, *manager->experienceConfig, false);
        return std::pair(experiences, "an experience id");
    }
    const auto* controller = wiring.target->GetComponent<ORV::ModuleTransitionController>();
    if (type != "ModuleTransitionController" || !controller) return std::nullopt;
    // A course may also be given as its asset, which loading has checked.
    if (member == "StartCompositeExperience" && !wiring.Text()->ends_with(Content::kAssetEnding))
        return std::pair(CoursesOf(*controller, false), "a course id");
    if (member == "StartModule") return std::pair(CoursesOf(*controller, true), "a module id");
    return std::nullopt;
}

/// Adds each of `found` that `reported` lacks, for what more than one manager or controller leads to.
void AddOnce(Problems& found, std::set<std::string>& reported, Problems& problems) {
    for (std::string& problem : found) {
        // The set takes a copy before the text is moved on, so `found` holds moved-from strings
        // afterwards and should not be read again. The same set has to be passed for a whole pass,
        // or repeats get through.
        if (reported.insert(problem).second) problems.push_back(std::move(problem));
    }
}

/// A scene changer's load replaces every loaded scene with one of the build list, named by its index, or by its
/// path or name.
void CheckSceneChange(const BuildList& list, const Wiring& wiring, Problems& errors) {
    if (wiring.call.type != "SceneChanger") return;
    const std::vector<std::string>& paths = list.Paths();
    Reader reader(errors, list.Paths()[wiring.sceneIndex], wiring.place);
    // Only a whole number authored in the listener can be checked; one that passes on the event's
    // own value has none here. With three scenes, 0 to 2 pass and 3 fails.
    if (wiring.call.member == "LoadScene" && wiring.value.As<std::int64_t>()) {
        const std::int64_t index = *wiring.value.As<std::int64_t>();
        if (index < 0 || static_cast<std::size_t>(index) >= paths.size())
            reader.Fail("calls SceneChanger.LoadScene with {0}, but the build list of project.json has no scene {0}: "
                        "it holds {1}",
                        index, paths.size());
    }
    // An empty name is passed over without a report.
    if (wiring.call.member == "LoadSceneByName" && wiring.Text() && !wiring.Text()->empty()) {
        const std::string& name = *wiring.Text();
        std::vector<std::string> names;
        for (const std::string& path : paths) names.push_back(NameFromPath(path));
        // Stricter than BuildList::IndexOf, which also reads digits as an index: the text "2"
        // passes here only if a scene has that very path or name.
        if (!Contains(paths, name) && !Contains(names, name))
            reader.Fail("calls SceneChanger.LoadSceneByName with '{0}', which names no scene of the build list of "
                        "project.json{1}",
                        name, DidYouMean(name, names));
    }
}

/// The selectors that can be loaded with the transition manager at `index`, and so list its catalogue.
std::vector<std::pair<std::size_t, ORV::ExperienceController*>> SelectorsNear(const BuildList& list,
                                                                              std::size_t index) {
    auto found = list.All<ORV::ExperienceController>();
    std::erase_if(found, [&](const auto& selector) { return !list.AreLoadedTogether(selector.first, index); });
    return found;
}

/// Whether some listener of the build list calls one of `members` on the selector.
bool IsCalled(const std::vector<Wiring>& calls, const ORV::ExperienceController& selector,
              std::initializer_list<std::string_view> members) {
    return std::ranges::any_of(calls, [&](const Wiring& wiring) {
        // Compares object addresses, so the wiring and the selector must come from the same
        // BuildList. Scenes built a second time would have other objects, and no call would match.
        return wiring.target == &selector.Object() && wiring.call.type == "ExperienceController" &&
               std::ranges::find(members, wiring.call.member) != members.end();
    });
}

/// Why the selector can never list the experience, given what the lobby's controls can change; empty if it can.
std::string WhyNeverOffered(const std::vector<Wiring>& calls, const ORV::ExperienceController& selector,
                            const ORV::ExperienceDefinition& experience) {
    // A setting that no listener changes is fixed at its authored value; one that some listener
    // changes is taken to reach any value. The selector can offer the experience if at least one
    // possible mode, with or without a headset, allows it together with a possible number of
    // players.
    const bool modeFixed = !IsCalled(calls, selector, {"SetVRMode", "ToggleVRMode"});
    const bool countFixed =
        !IsCalled(calls, selector, {"SetPlayerCount", "IncrementPlayerCount", "DecrementPlayerCount"});
    const int count = selector.GetPlayerCount();
    for (const bool isVR : {true, false}) {
        if (modeFixed && isVR != selector.GetVRMode()) continue;
        if (!isVR && !experience.RunsOnDesktop()) continue;
        // When the count can change, it is enough that some number from 1 up lies in the range. A
        // minimum of 2 and a maximum of 4 passes, while a minimum of 3 and a maximum of 2 admits
        // nobody.
        if (countFixed ? experience.AdmitsPlayers(count)
                       : experience.minPlayers <= experience.maxPlayers && experience.maxPlayers >= 1)
            return {};
    }
    // Reached only when neither mode worked. The two lists grow in step, so each obstacle is named
    // with the call that would lift it: "it is set for 1 player and no headset, and no control
    // calls SetPlayerCount or SetVRMode".
    std::vector<std::string> fixed;
    std::vector<std::string> uncalled;
    if (countFixed && !experience.AdmitsPlayers(count)) {
        fixed.push_back(Format("{0} {1}", count, count == 1 ? "player" : "players"));
        uncalled.emplace_back("SetPlayerCount");
    }
    // A headset is never the obstacle, since the loop above puts no condition of its own on that
    // mode.
    if (modeFixed && !selector.GetVRMode() && !experience.RunsOnDesktop()) {
        fixed.emplace_back("no headset");
        uncalled.emplace_back("SetVRMode");
    }
    // No fixed setting is to blame, so the count can be changed and the experience's own range
    // holds no number from 1 up.
    if (fixed.empty()) return "no number of players is within its minPlayers and maxPlayers";
    return Format("it is set for {0}, and no control calls {1}", Join(fixed, " and "), Join(uncalled, " or "));
}

void CheckCatalogueEntries(const BuildList& list, const std::vector<Wiring>& calls, Problems& warnings) {
    std::set<std::string> reported;
    // Indices of the scenes whose roots are examined at the end: lobbies that lie outside their
    // manager's scene, and the scenes that catalogue entries open. As a set, it has a scene that
    // several experiences share examined once.
    std::set<std::size_t> shown;
    for (const auto& [index, manager] : list.All<ORV::SceneTransitionManager>()) {
        const int lobby = list.IndexOf(manager->lobbyScenePath);
        if (lobby >= 0 && static_cast<std::size_t>(lobby) != index) shown.insert(static_cast<std::size_t>(lobby));
        if (!manager->experienceConfig) continue;
        const ExperienceConfiguration& catalogue = *manager->experienceConfig;
        // Counts places in the authored list, empty ones included, so that the number in a message
        // matches the asset.
        for (std::size_t place = 0; place < catalogue.availableExperiences.size(); ++place) {
            const auto& experience = catalogue.availableExperiences[place];
            if (!experience) continue;
            // Gathered apart for each experience, because two managers may share a catalogue and
            // would otherwise repeat the same warning.
            Problems found;
            Reader reader(found, catalogue.assetPath, Format("availableExperiences[{0}]", place));
            for (const auto& [at, selector] : SelectorsNear(list, index)) {
                const std::string why = WhyNeverOffered(calls, *selector, *experience);
                if (why.empty()) continue;
                reader.Fail("the selector {0} of {1} never offers '{2}' ({3}), so a button that selects it leaves the "
                            "selection as it was, and Start starts the lesson chosen before",
                            selector->Object().Path(), list.Paths()[at], experience->experienceId, why);
            }
            const int scene = list.IndexOf(experience->GetSceneIdentifier());
            if (scene < 0 || !list.Scenes()[static_cast<std::size_t>(scene)]) continue;
            shown.insert(static_cast<std::size_t>(scene));
            for (const auto& [at, sequence] : list.All<ORV::ORVSequenceManager>()) {
                // Only sequence managers in the scene that the experience opens matter. One
                // without an experience id names no other lesson, so it cannot contradict the
                // catalogue.
                if (at != static_cast<std::size_t>(scene) || sequence->ExperienceId().empty() ||
                    sequence->ExperienceId() == experience->experienceId)
                    continue;
                const Reader::Scope scope(reader, "experienceId");
                reader.Fail("'{0}' opens {1}, whose sequence manager {2} runs the lesson '{3}'",
                            experience->experienceId, list.Paths()[at], sequence->Object().Path(),
                            sequence->ExperienceId());
            }
            AddOnce(found, reported, warnings);
        }
    }
    for (const std::size_t scene : shown) {
        if (!list.Scenes()[scene]) continue;
        for (const SceneObject* root : list.Scenes()[scene]->Roots()) {
            // Tests the root's own switch, and roots only: an inactive object further down does
            // not get this warning.
            if (!root->IsActiveSelf())
                Reader(warnings, list.Paths()[scene], root->Path())
                    .Fail("is inactive, but the lobby switches on every root object of the scene when it shows it, "
                          "so it shows at once: keep what starts hidden below a root");
        }
    }
}

} // namespace

void CheckSceneReferences(const Asset* asset, const std::string& path, const BuildList& list, Problems& errors,
                          Problems& warnings) {
    // A null asset, or one of another type, fails both casts and is passed over without a report.
    if (const auto* catalogue = dynamic_cast<const ExperienceConfiguration*>(asset)) {
        const auto& experiences = catalogue->availableExperiences;
        for (std::size_t index = 0; index < experiences.size(); ++index) {
            Reader reader(errors, path, Format("availableExperiences[{0}]", index));
            const auto& experience = experiences[index];
            if (!experience) continue;
            CheckScene(*experience, list, reader);
            // The search always succeeds, as the entry at least matches itself. With the same id
            // at places 0 and 2, place 0 finds itself and only place 2 is reported. Pointers are
            // compared, so the same asset listed twice is not a clash.
            const auto first = std::ranges::find_if(experiences, [&](const auto& other) {
                return other && other->experienceId == experience->experienceId;
            });
            const Reader::Scope scope(reader, "experienceId");
            if (first->get() != experience.get())
                reader.Fail("'{0}' is also the id of availableExperiences[{1}], and every transition to it starts that "
                            "one",
                            experience->experienceId, first - experiences.begin());
        }
    }
    if (const auto* course = dynamic_cast<const CompositeExperience*>(asset)) {
        CheckCourse(*course, path, errors, warnings);
        for (std::size_t index = 0; index < course->modules.size(); ++index) {
            Reader reader(errors, path, Format("modules[{0}]", index));
            // An empty module slot has no scene to check, and is skipped here.
            if (const auto& module = course->modules[index]) CheckScene(*module, list, reader);
        }
    }
}

void CheckLobbyCalls(const BuildList& list, Problems& errors) {
    for (const Wiring& wiring : AuthoredCalls(list)) {
        CheckSceneChange(list, wiring, errors);
        // LookedUpIn relies on this test. CheckSceneChange stands before it because a scene index
        // is a number and not text.
        if (!wiring.Text()) continue;
        const std::string& argument = *wiring.Text();
        const auto lookup = LookedUpIn(list, wiring);
        // Three cases pass: the call looks nothing up, no catalogue or course was found to look
        // in, or the argument is among the known names.
        if (!lookup || lookup->first.sources.empty() || Contains(lookup->first.names, argument)) continue;
        Reader(errors, list.Paths()[wiring.sceneIndex], wiring.place)
            .Fail("calls {0}.{1} with '{2}', {3} that {4} lacks{5}", wiring.call.type, wiring.call.member, argument,
                  lookup->second, Join(lookup->first.sources, " and "), DidYouMean(argument, lookup->first.names));
    }

    // A module starts as the experience of its id.
    std::set<std::string> reported;
    for (const auto& [index, controller] : list.All<ORV::ModuleTransitionController>()) {
        const Known experiences = ExperiencesNear(list, index, false);
        // Without any catalogue in reach every module would be reported, though the fault lies
        // with the missing catalogue and not with the modules.
        if (experiences.sources.empty()) continue;
        for (const auto& course : ORV::Entries(controller->availableCompositeExperiences)) {
            for (std::size_t place = 0; place < course->modules.size(); ++place) {
                const auto& module = course->modules[place];
                if (!module || Contains(experiences.names, module->moduleId)) continue;
                Problems found;
                Reader(found, course->assetPath, Format("modules[{0}].moduleId", place))
                    .Fail("'{0}' is an experience id that {1} lacks{2}, so the module cannot start", module->moduleId,
                          Join(experiences.sources, " and "), DidYouMean(module->moduleId, experiences.names));
                // Several controllers may list the same course, whose message is then word for
                // word the same, and is kept once.
                AddOnce(found, reported, errors);
            }
        }
    }
}

void CheckLobby(const BuildList& list, Problems& errors, Problems& warnings) {
    const auto managers = list.All<ORV::SceneTransitionManager>();
    for (const auto& [index, manager] : managers) {
        const std::string place = manager->Object().Path() + ".SceneTransitionManager";
        if (!manager->experienceConfig)
            Reader(errors, list.Paths()[index], place + ".experienceConfig")
                .Fail("is empty, so the lobby offers nothing and every transition fails");
        const std::string& lobby = manager->lobbyScenePath;
        // A manager may go without a lobby scene; only a path that is given has to lead somewhere.
        if (lobby.empty()) continue;
        const int found = list.IndexOf(lobby);
        Reader reader(errors, list.Paths()[index], place + ".lobbyScenePath");
        if (found < 0)
            reader.Fail("'{0}' is not in the build list of project.json{1}, so the lobby is not loaded and no lesson "
                        "can go back to it",
                        lobby, DidYouMean(lobby, list.Paths()));
        else if (!list.Scenes()[static_cast<std::size_t>(found)])
            reader.Fail("the scene '{0}' does not load, so no lesson can go back to it",
                        list.Paths()[static_cast<std::size_t>(found)]);
    }
    for (const auto& [index, selector] : list.All<ORV::ExperienceController>()) {
        // A manager in the selector's own scene counts as well, since a scene is always loaded
        // together with itself.
        if (std::ranges::none_of(managers,
                                 [&](const auto& manager) { return list.AreLoadedTogether(manager.first, index); }))
            Reader(errors, list.Paths()[index], selector->Object().Path() + ".ExperienceController")
                .Fail(
                    "no scene loaded with it holds a SceneTransitionManager, so it offers nothing and starts nothing");
    }
    for (const auto& [index, panel] : list.All<ORV::ORVStudentPINLogin>()) {
        if (!panel->rosterData)
            Reader(errors, list.Paths()[index], panel->Object().Path() + ".ORVStudentPINLogin.rosterData")
                .Fail("is empty, so nobody can sign in");
    }
    // The wirings keep pointers into the scenes of `list`, which outlives this call.
    CheckCatalogueEntries(list, AuthoredCalls(list), warnings);
}

// Follows each module to its scene through the catalogue entry with the module's id, not through
// the module's own scene reference. A module appears once for each pairing of controller and
// manager that leads to a scene, so the result can hold repeats. The module pointers are borrowed
// from the course assets and do not keep them alive.
std::vector<ModuleScene> ModuleScenes(const BuildList& list) {
    std::vector<ModuleScene> found;
    const auto managers = list.All<ORV::SceneTransitionManager>();
    for (const auto& [index, controller] : list.All<ORV::ModuleTransitionController>()) {
        for (const auto& course : ORV::Entries(controller->availableCompositeExperiences)) {
            for (const auto& module : ORV::Entries(course->modules)) {
                for (const auto& [place, manager] : managers) {
                    if (!manager->experienceConfig || !list.AreLoadedTogether(place, index)) continue;
                    const auto experience = ORV::EntryWith(manager->experienceConfig->availableExperiences,
                                                           &ORV::ExperienceDefinition::experienceId, module->moduleId);
                    // A module whose id the catalogue lacks gets -1 and is left out, just as one
                    // whose scene is not in the build list. A scene that is listed but did not
                    // build is still returned, so a caller has to test Scenes() for null.
                    const int scene = experience ? list.IndexOf(experience->GetSceneIdentifier()) : -1;
                    if (scene >= 0) found.push_back({static_cast<std::size_t>(scene), module.get()});
                }
            }
        }
    }
    return found;
}

} // namespace Player
