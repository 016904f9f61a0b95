/*
 * Answers path requests from meshes kept by agent size. Each request gathers the triangles of the
 * colliders without a body anew, and a difference from the last set discards the meshes before the
 * lookup.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/WalkableSurface.h"
#include "Engine/Physics/Internal/Solid.h"

namespace Engine {
namespace {

Scenery GatherScenery() {
    Scenery scenery;
    for (const Collider* collider : FindAll<Collider>()) {
        const SceneObject& object = collider->Object();
        if (!collider->IsEnabled() || collider->isTrigger || collider->Body()) continue;
        // An agent's own collider would otherwise be an obstacle at the very spot it starts from.
        if (object.GetComponentInParent<NavigationAgent>()) continue;
        const auto* surface = object.GetComponentInParent<WalkableSurface>();
        Solid solid;
        solid.Place(collider->GetGeometry(), object);
        solid.AppendTriangles(surface && surface->IsEnabled() ? scenery.walkable : scenery.obstacles);
    }
    return scenery;
}

} // namespace

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to, AgentSize size) {
    if (Scenery now = GatherScenery(); now != scenery) {
        scenery = std::move(now);
        meshes.clear();
    }
    // Clamped before the lookup, so a radius of 0.01 shares the mesh for 0.05. The lower bound
    // also keeps the voxels from growing ever finer.
    size = {Clamp(size.radius, 0.05f, 10.0f), Clamp(size.height, 0.1f, 10.0f)};
    for (const auto& [builtFor, mesh] : meshes) {
        if (builtFor == size) return mesh->FindPath(from, to);
    }
    return meshes.emplace_back(size, std::make_unique<NavigationMesh>(scenery, size)).second->FindPath(from, to);
}

} // namespace Engine
