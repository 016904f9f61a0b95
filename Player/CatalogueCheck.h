#pragma once

#include "Engine/Scene/Content.h"
#include "Player/BuildList.h"
#include "Runtime/SceneManagement/ExperienceModule.h"

namespace Player {

/// For an experience catalogue or a course: each entry's scene must be one of the build list that loads. In a
/// catalogue each experience id must be its own, and a course must be one that can run to its end.
void CheckSceneReferences(const Engine::Asset* asset, const std::string& path, const BuildList& list,
                          Engine::Problems& errors, Engine::Problems& warnings);

/// The experiences, courses and modules that the scenes' listeners name by id or name, and the modules of
/// each course of a module controller, must be in the catalogue that they are looked up in; so must the scenes
/// that a scene changer is asked for be in the build list.
void CheckLobbyCalls(const BuildList& list, Engine::Problems& errors);

/// What the lobby's own components need: a catalogue, a lobby scene that loads, a transition manager for the
/// selector and a roster for the sign-in panel. Warns of what a catalogue offers that plays another lesson or
/// that the selector never offers, and of a scene that the lobby shows with a root that is meant to be hidden.
void CheckLobby(const BuildList& list, Engine::Problems& errors, Engine::Problems& warnings);

/// A module of a course that a module controller can start, and the scene that its transition loads.
struct ModuleScene {
    std::size_t sceneIndex;
    const ORV::ExperienceModule* module;
};

std::vector<ModuleScene> ModuleScenes(const BuildList& list);

} // namespace Player
