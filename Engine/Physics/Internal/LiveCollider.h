#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Engine/Physics/Internal/Solid.h"

namespace Engine {

/// What `Physics` keeps of a collider, from when it is switched on until it is switched off.
class LiveCollider final : public Referable {
public:
    LiveCollider(Collider& collider, std::uint64_t serial) : collider(collider), serial(serial) {}

    /// Brings `solid` up to date, at next to no cost when nothing has changed.
    void Refresh() {
        Collider::Geometry now = collider.GetGeometry();
        const std::uint32_t version = collider.Object().PoseVersion();
        if (version == placedAt && now == geometry) return;
        placedAt = version;
        geometry = std::move(now);
        solid.Place(geometry, collider.Object());
    }

    /// Brings `body` up to date. A change of parent shows as a move.
    void RefreshBody(bool bodiesChanged) {
        if (std::exchange(bodyFoundAt, placedAt) != placedAt || bodiesChanged) body = collider.Body();
    }

    bool IsDynamic() const { return body && !body->isKinematic; }

    Collider& collider;
    const std::uint64_t serial; ///< Orders everything, so that runs repeat exactly.
    Solid solid;
    Ref<Rigidbody> body;

private:
    Collider::Geometry geometry;
    std::optional<std::uint32_t> placedAt;
    std::optional<std::uint32_t> bodyFoundAt;
};

using LiveColliders = std::span<const std::unique_ptr<LiveCollider>>;

} // namespace Engine
