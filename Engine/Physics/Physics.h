#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/World.h"

namespace Engine {

class Contacts;
class LiveCollider;
class Simulation;

/// Bit n stands for the objects on layer n.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = -1;

/// Whether a query finds trigger colliders.
enum class Triggers { Ignore, Include };

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{}; ///< On the side that the ray came from.
    float distance = 0;
    Vec2 uv{}; ///< The texture coordinate; zero unless the collider is a `MeshCollider`.
};

/// Moves the bodies, tells each `ContactListener` what touches it, and answers queries. Queries see poses
/// and colliders as they are now, and allocate only for a collider whose size has changed.
class Physics final : public Service {
public:
    /// Of colliders and bodies, so that they are in place when other components are created.
    static constexpr int kExecutionOrder = -10'000;

    Physics();
    ~Physics() override;

    /// Fills `found` with the colliders that the sphere touches, in the order they were switched on, until
    /// it is full. Gives their number.
    int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers = kAllLayers,
                      Triggers triggers = Triggers::Include);

    /// The nearest hit. A ray does not hit a box or sphere that it starts in.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);

    void OnPhysicsStep() override;
    void RefreshColliders();

    std::vector<std::unique_ptr<LiveCollider>> colliders; ///< By serial number.
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Contacts> contacts;
    std::uint64_t nextSerial = 0;
    bool bodiesChanged = false;
};

} // namespace Engine
