#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// Triangles in the world, as three corners each.
struct Scenery {
    std::vector<Vec3> walkable;
    std::vector<Vec3> obstacles;

    bool operator==(const Scenery&) const = default;
};

struct AgentSize {
    float radius = 0;
    float height = 0;

    bool operator==(const AgentSize&) const = default;
};

/// Where an agent of one size can stand, built by Recast and searched by Detour.
class NavigationMesh {
public:
    NavigationMesh(const Scenery& scenery, AgentSize size);
    ~NavigationMesh();

    /// The corners of the shortest walk from the mesh's nearest point to `from`, as near to `to` as it can
    /// get. Empty when there is no mesh within a few metres of `from`.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query; ///< Null when there is nowhere to stand.
};

} // namespace Engine
