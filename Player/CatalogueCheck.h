#pragma once

#include "Engine/Scene/Content.h"
#include "Player/BuildList.h"

namespace Player {

/// For an experience catalogue or a course: each entry's scene must be one of the build list that loads.
void CheckSceneReferences(const Engine::Asset* asset, const std::string& path, const BuildList& list,
                          Engine::Problems& errors);

/// The experiences, courses and modules that the scenes' listeners name by id or name, and the modules of
/// each course of a module controller, must be in the catalogue that they are looked up in.
void CheckLobbyCalls(const BuildList& list, Engine::Problems& errors);

} // namespace Player
