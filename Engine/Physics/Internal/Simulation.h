#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Physics/Internal/LiveCollider.h"

namespace Engine {

/// Moves the bodies that are not kinematic. The components are the truth: each step reads them into
/// Bullet, and writes the outcome back.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);

    /// Whether anything moved. With nothing to move, or all at rest, Bullet is not run.
    bool Step(LiveColliders colliders);

private:
    class Dynamics;
    class Actor;
    class Obstacle;
    class FreeBody;

    struct Member {
        Rigidbody* body;
        std::unique_ptr<FreeBody> free; ///< Null while it is kinematic.
    };

    bool ReadBodies(LiveColliders colliders);
    void ReadObstacles(LiveColliders colliders);

    std::unique_ptr<Dynamics> dynamics;
    std::vector<Member> members;
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> obstacles; ///< By their colliders' serial numbers.
};

} // namespace Engine
