#include "Player/CatalogueCheck.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Text.h"
#include "Engine/Types/BoundCall.h"
#include "Runtime/SceneManagement/CompositeExperience.h"
#include "Runtime/SceneManagement/ExperienceConfiguration.h"
#include "Runtime/SceneManagement/ExperienceController.h"
#include "Runtime/SceneManagement/ModuleTransitionController.h"
#include "Runtime/SceneManagement/SceneTransitionManager.h"

namespace Player {
namespace {

using namespace Engine;
using ORV::CompositeExperience;
using ORV::ExperienceConfiguration;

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
    Known known;
    for (const auto& [place, manager] : list.All<ORV::SceneTransitionManager>()) {
        if (manager->experienceConfig && list.AreLoadedTogether(place, index))
            AddExperiences(known, *manager->experienceConfig, byName);
    }
    return known;
}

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

/// An authored listener that passes a text of its own.
struct Wiring {
    std::size_t sceneIndex;
    std::string place;
    const SceneObject* target;
    MemberName call;
    std::string argument;
};

std::vector<Wiring> TextCalls(const BuildList& list) {
    std::vector<Wiring> calls;
    for (const auto& [index, component] : list.All<Component>()) {
        const TypeInfo& type = component->GetType();
        for (const FieldInfo& field : type.fields) {
            if (!field.kind->Name().starts_with("event")) continue;
            const Json listeners = field.kind->Write(field.In(WholeOf(*component)), Audience::Person);
            const auto* items = listeners.As<Json::Array>();
            for (const Json& listener : items ? *items : Json::Array{}) {
                const Json* target = listener.Find("target");
                const Json* call = listener.Find("call");
                const Json* argument = listener.Find("argument");
                if (!target || !call || !argument || !argument->As<std::string>()) continue;
                calls.push_back({index, Format("{0}.{1}.{2}", component->Object().Path(), type.name, field.name),
                                 list.Scenes()[index]->Top().FindChild(*target->As<std::string>()),
                                 MemberName(*call->As<std::string>()), *argument->As<std::string>()});
            }
        }
    }
    return calls;
}

/// What a call looks its argument up in, and what it is called there; nothing for a call that names none.
std::optional<std::pair<Known, std::string>> LookedUpIn(const BuildList& list, const Wiring& wiring) {
    const std::string& type = wiring.call.type;
    const std::string& member = wiring.call.member;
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
    if (member == "StartCompositeExperience" && !wiring.argument.ends_with(Content::kAssetEnding))
        return std::pair(CoursesOf(*controller, false), "a course id");
    if (member == "StartModule") return std::pair(CoursesOf(*controller, true), "a module id");
    return std::nullopt;
}

} // namespace

void CheckSceneReferences(const Asset* asset, const std::string& path, const BuildList& list, Problems& errors) {
    if (const auto* catalogue = dynamic_cast<const ExperienceConfiguration*>(asset)) {
        for (std::size_t index = 0; index < catalogue->availableExperiences.size(); ++index) {
            Reader reader(errors, path, Format("availableExperiences[{0}]", index));
            if (const auto& experience = catalogue->availableExperiences[index]) CheckScene(*experience, list, reader);
        }
    }
    if (const auto* course = dynamic_cast<const CompositeExperience*>(asset)) {
        for (std::size_t index = 0; index < course->modules.size(); ++index) {
            Reader reader(errors, path, Format("modules[{0}]", index));
            if (const auto& module = course->modules[index]) CheckScene(*module, list, reader);
        }
    }
}

void CheckLobbyCalls(const BuildList& list, Problems& errors) {
    for (const Wiring& wiring : TextCalls(list)) {
        const auto lookup = LookedUpIn(list, wiring);
        if (!lookup || lookup->first.sources.empty() || Contains(lookup->first.names, wiring.argument)) continue;
        Reader(errors, list.Paths()[wiring.sceneIndex], wiring.place)
            .Fail("calls {0}.{1} with '{2}', {3} that {4} lacks{5}", wiring.call.type, wiring.call.member,
                  wiring.argument, lookup->second, Join(lookup->first.sources, " and "),
                  DidYouMean(wiring.argument, lookup->first.names));
    }

    // A module starts as the experience of its id.
    std::set<std::string> reported;
    for (const auto& [index, controller] : list.All<ORV::ModuleTransitionController>()) {
        const Known experiences = ExperiencesNear(list, index, false);
        if (experiences.sources.empty()) continue;
        for (const auto& course : ORV::Entries(controller->availableCompositeExperiences)) {
            for (std::size_t place = 0; place < course->modules.size(); ++place) {
                const auto& module = course->modules[place];
                if (!module || Contains(experiences.names, module->moduleId)) continue;
                Problems found;
                Reader(found, course->assetPath, Format("modules[{0}].moduleId", place))
                    .Fail("'{0}' is an experience id that {1} lacks{2}, so the module cannot start", module->moduleId,
                          Join(experiences.sources, " and "), DidYouMean(module->moduleId, experiences.names));
                for (std::string& problem : found) {
                    if (reported.insert(problem).second) errors.push_back(std::move(problem));
                }
            }
        }
    }
}

} // namespace Player
