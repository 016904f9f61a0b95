#pragma once

#include <memory>
#include <vector>

#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Scene/Service.h"

namespace Engine {

/// Plans walks through the loaded scenes. It keeps a mesh for each size of agent until the scenery changes.
class Navigation final : public Service {
public:
    /// See `NavigationMesh::FindPath`.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, AgentSize size);

private:
    Scenery scenery;
    std::vector<std::pair<AgentSize, std::unique_ptr<NavigationMesh>>> meshes;
};

} // namespace Engine
