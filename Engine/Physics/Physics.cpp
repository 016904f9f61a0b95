/*
 * Keeps the list of live colliders, answers overlap and ray queries on it, and runs the physics
 * step. Queries refresh each collider before measuring it, so they see moves made since the last
 * step.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Internal/Contacts.h"
#include "Engine/Physics/Internal/LiveCollider.h"
#include "Engine/Physics/Internal/Simulation.h"

namespace Engine {
namespace {

bool Passes(const Collider& collider, LayerMask layers, Triggers triggers) {
    if (collider.isTrigger && triggers == Triggers::Ignore) return false;
    // Layer 3 passes a mask of 8, as 8 >> 3 is 1. A layer of 40 counts as 31.
    return ((layers >> Clamp(collider.Object().layer, 0, 31)) & 1) != 0;
}

} // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>()), contacts(std::make_unique<Contacts>()) {}

Physics::~Physics() = default;

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers, Triggers triggers) {
    // The negation also turns away a radius that is not a number.
    if (!IsFinite(center) || !(radius >= 0)) return 0;
    int count = 0;
    for (const auto& live : colliders) {
        if (count == CountOf(found)) break;
        if (!Passes(live->collider, layers, triggers)) continue;
        live->Refresh();
        if (live->solid.IsWithin(radius, center)) found[count++] = &live->collider;
    }
    return count;
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    Ray ray{origin, Normalized(direction), std::min(maxDistance, Solid::kFarthest)};
    if (!IsFinite(origin) || !(SquaredLength(ray.direction) > 0) || !(ray.length >= 0)) return {};
    std::optional<RayHit> nearest;
    for (const auto& live : colliders) {
        if (!Passes(live->collider, layers, triggers)) continue;
        live->Refresh();
        const std::optional<RayHit> hit = live->solid.Cast(ray);
        if (!hit) continue;
        nearest = hit;
        nearest->collider = &live->collider;
        // Shortening the ray lets later colliders answer only with a hit at least as near.
        ray.length = hit->distance;
    }
    return nearest;
}

// Serial numbers only grow and are added at the end, so the list stays sorted by them.
void Physics::Add(Collider& collider) { colliders.push_back(std::make_unique<LiveCollider>(collider, nextSerial++)); }

void Physics::Remove(const Collider& collider) {
    std::erase_if(colliders, [&](const auto& live) { return &live->collider == &collider; });
}

void Physics::Add(Rigidbody& body) {
    simulation->Add(body);
    bodiesChanged = true;
}

void Physics::Remove(const Rigidbody& body) {
    simulation->Remove(body);
    bodiesChanged = true;
}

void Physics::OnPhysicsStep() {
    RefreshColliders();
    // The simulation has moved objects, and contacts must be found where they are now.
    if (simulation->Step(colliders)) RefreshColliders();
    contacts->Update(colliders);
}

void Physics::RefreshColliders() {
    for (const auto& live : colliders) {
        live->Refresh();
        live->RefreshBody(bodiesChanged);
    }
    // Cleared after the loop, so that each collider has looked up its body anew.
    bodiesChanged = false;
}

} // namespace Engine
