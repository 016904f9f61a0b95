#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Physics/Internal/LiveCollider.h"

namespace Engine {

/// Moves the bodies that are not kinematic. The components are the truth: each step reads them into
/// Bullet, and writes the outcome back.
class Simulation {
public:
    /// Far above what any lesson moves, so that content that makes bodies without end, or piles them on one
    /// another, cannot fill the memory with the pairs that Bullet keeps of bodies that may touch. A body past
    /// the first bound is held still until there is room; pairs past the second are not simulated.
    static constexpr int kMostMovingBodies = 2'000;
    static constexpr int kMostPairs = 10'000;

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

    /// Drops the places of the bodies removed since the last step, keeping the others in the order they came.
    void CloseGaps();
    bool ReadBodies(LiveColliders colliders);
    void ReadObstacles(LiveColliders colliders);

    std::unique_ptr<Dynamics> dynamics;
    std::vector<Member> members;                              ///< In the order they came; empty where one has gone.
    std::unordered_map<const Rigidbody*, std::size_t> places; ///< Where each is in `members`.
    bool hasGaps = false;
    std::map<std::uint64_t, std::unique_ptr<Obstacle>> obstacles; ///< By their colliders' serial numbers.
    bool holdingBodiesStill = false; ///< Since the first body that found no room, until one finds room again.
};

} // namespace Engine
