/*
 * Copies bodies and solid colliders into a Bullet world, advances it, and copies velocities and
 * poses back to the components. `Step` reads the bodies first, because that creates the world
 * which the obstacles then enter. Whatever enters, leaves or is moved from outside sets the shared
 * `disturbed` flag, and the next step then wakes every free body. The fastest body, measured
 * against its own thickness, decides into how many slices the step is cut for all of them.
 */
#include "Engine/Physics/Internal/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Internal/BulletMath.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFastest = 1000; ///< In metres, or radians, per second.
constexpr int kMostSlices = 16;

// A speed that is not finite becomes zero. Otherwise each axis is cut on its own, so (5000, 20, 0)
// becomes (1000, 20, 0).
btVector3 Bounded(Vec3 speed) { return ToBullet(IsFinite(speed) ? glm::clamp(speed, -kFastest, kFastest) : Vec3()); }

// Two rows of the turn are enough, as the third row of a rotation follows from them. With equal
// turns, a shift of 0.00005 counts as the same place and one of 0.0002 does not.
bool IsSame(const btTransform& a, const btTransform& b) {
    const btMatrix3x3 turn = a.getBasis() - b.getBasis();
    return a.getOrigin().distance(b.getOrigin()) + turn[0].length() + turn[1].length() < 1e-4;
}

/// Bullet's own rule of which bodies may touch, and no new pair once the simulation holds its most.
class BoundedPairs final : public btOverlapFilterCallback {
public:
    explicit BoundedPairs(const btOverlappingPairCache& pairs) : pairs(pairs) {}

    bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override {
        if ((one->m_collisionFilterGroup & other->m_collisionFilterMask) == 0 ||
            (other->m_collisionFilterGroup & one->m_collisionFilterMask) == 0)
            return false;
        if (pairs.getNumOverlappingPairs() < Simulation::kMostPairs) return true;
        // The flag is not cleared again, so the message is logged once in the life of this object.
        if (!std::exchange(refusing, true))
            LogError("Bodies lie within reach of one another in more than {0} pairs at once: the further pairs are "
                     "not simulated",
                     Simulation::kMostPairs);
        return false;
    }

private:
    const btOverlappingPairCache& pairs;
    mutable bool refusing = false;
};

// A base class listed ahead of Bullet's world, so that these parts exist before the world is given
// pointers to them, and outlast it. Their own order matters too: the dispatcher takes the
// configuration, and the pair filter takes the broadphase's cache.
struct Machinery {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    BoundedPairs boundedPairs{*broadphase.getOverlappingPairCache()};
    btSequentialImpulseConstraintSolver solver;

    Machinery() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&boundedPairs); }
};

} // namespace

class Simulation::Dynamics final : private Machinery, public btDiscreteDynamicsWorld {
public:
    Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        // The default leaves anything less than 4 cm deep to be pushed out with a bounce.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    // Kinematic bodies get their speed from their move over the whole step, so that is worked out
    // once, before the slicing. Gravity is applied once as a force and acts in every slice,
    // because the forces are cleared only after the last.
    void Advance(int slices) {
        saveKinematicState(Time::kPhysicsStep);
        applyGravity();
        for (int i = 0; i < slices; ++i) internalSingleStepSimulation(btScalar(Time::kPhysicsStep) / slices);
        clearForces();
    }

    /// Something came, went or was moved, so what is at rest may have lost its support.
    bool disturbed = false;
};

/// A body of Bullet's, which is in the simulation from `Enter` on.
class Simulation::Actor {
public:
    explicit Actor(Dynamics& dynamics) : dynamics(dynamics) {}
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    ~Actor() { Leave(); }

protected:
    // The old body must leave before its shape is let go, since Bullet holds only a bare pointer
    // to the shape. A mass of zero makes the body static, and it then needs no inertia.
    void Enter(std::shared_ptr<btCollisionShape> newShape, btScalar mass, const btTransform& transform) {
        Leave();
        shape = std::move(newShape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = transform;
        info.m_friction = 0.8;
        info.m_rollingFriction = info.m_spinningFriction = 2e-4; // Or a dropped pen would roll for ever.
        info.m_angularDamping = 0.05;
        info.m_linearSleepingThreshold = 0.005;
        info.m_angularSleepingThreshold = 0.05;
        dynamics.addRigidBody(&rigid.emplace(info));
    }

    // May be called again when nothing is in the simulation, as happens when `~Actor` follows
    // `~FreeBody`. It then only sets the flag.
    void Leave() {
        if (rigid) dynamics.removeRigidBody(&*rigid);
        rigid.reset();
        dynamics.disturbed = true;
    }

    Dynamics& dynamics;
    std::shared_ptr<btCollisionShape> shape;
    std::optional<btRigidBody> rigid;
};

/// A solid collider that the simulation does not move.
class Simulation::Obstacle final : public Actor {
public:
    using Actor::Actor;

    void Read(const LiveCollider& live) {
        constexpr btScalar kLongestPush = 0.25; // A longer move in one step is a jump, and flings nothing.
        wasRead = true;
        const btTransform transform = ToBullet(live.solid.GetPose());
        // On the first read `shape` is still null and differs from the solid's, so `rigid` is not
        // touched before `Enter` has made it.
        if (shape != live.solid.Shape() ||
            transform.getOrigin().distance(rigid->getWorldTransform().getOrigin()) > kLongestPush)
            return Enter(live.solid.Shape(), 0, transform);
        // The comparison is with the pose last given to Bullet, so a slow drift adds up until it
        // counts as a move.
        if (IsSame(transform, rigid->getWorldTransform())) return;
        // A short move, say 0.1 in one step, makes the obstacle kinematic: Bullet derives a speed
        // from it, and bodies in its way are pushed or carried. It must not fall asleep, as Bullet
        // works out no speed for a sleeping body. A move of 0.3 enters it afresh as a static body
        // instead.
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->forceActivationState(DISABLE_DEACTIVATION);
        rigid->setWorldTransform(transform);
        dynamics.disturbed = true;
    }

    bool wasRead = false;
};

/// A body that is not kinematic, with its solid colliders.
class Simulation::FreeBody final : public Actor {
public:
    FreeBody(Dynamics& dynamics, Rigidbody& body) : Actor(dynamics), body(body) {}
    // The compound shape holds bare pointers to shapes that `parts` keeps alive, and `parts` is
    // destroyed before `~Actor` runs.
    ~FreeBody() { Leave(); } // Before its parts go.

    void Read(LiveColliders colliders) {
        const btTransform frame = ToBullet(body.Object().GetPose());
        GatherParts(colliders, frame);
        const float newMass = Clamp(body.mass, 1e-4f, 1e6f);
        // `mass` starts at 0, which the clamped mass cannot equal, so the first read always builds
        // the rigid body that the lines below use.
        if (newMass != mass || gathered != parts) Rebuild(newMass, frame);

        const btVector3 gravity(0, body.useGravity ? -kGravity : 0, 0);
        if (body.Object().PoseVersion() != poseVersion) {
            rigid->setCenterOfMassTransform(frame * centerOfMass);
            dynamics.disturbed = true;
        }
        // The speeds are compared with those last written back, so a script's change wakes a body
        // at rest, while the simulation's own results do not.
        if (body.velocity != velocity || body.angularVelocity != angularVelocity || gravity != rigid->getGravity())
            dynamics.disturbed = true;
        poseVersion = body.Object().PoseVersion();
        rigid->setGravity(gravity);
        rigid->setLinearVelocity(Bounded(body.velocity));
        rigid->setAngularVelocity(Bounded(glm::radians(body.angularVelocity)));
    }

    void Write() {
        body.velocity = velocity = FromBullet(rigid->getLinearVelocity());
        body.angularVelocity = angularVelocity = glm::degrees(FromBullet(rigid->getAngularVelocity()));
        // A sleeping body's pose is left alone, so its version stays the same and its colliders
        // need no new placing.
        if (!IsAwake()) return;
        // Bullet's transform is the object's frame times `centerOfMass`, so the inverse leads back
        // to the object. The version is noted after the pose is set, or the next `Read` would take
        // this move for someone else's.
        body.Object().SetPose(FromBullet(rigid->getWorldTransform() * centerOfMass.inverse()));
        poseVersion = body.Object().PoseVersion();
    }

    bool IsAwake() const { return rigid->isActive(); }
    void Wake() { rigid->activate(); }

    /// Into how many slices a step must be cut, so that this does not pass through a thin table.
    int SlicesNeeded() const {
        // Keeps the travel in one slice below half the thinnest side, until the cap is reached. A
        // body 0.02 thick that travels 0.05 in a step gets 5 + 1 = 6 slices; at a travel of 0.2 it
        // would need 21 and gets 16.
        const btScalar travel = rigid->getLinearVelocity().length() * Time::kPhysicsStep;
        return Clamp(RoundToInt(static_cast<float>(2 * travel / thickness)) + 1, 1, kMostSlices);
    }

private:
    struct Part {
        std::shared_ptr<btConvexShape> shape;
        btTransform place; ///< From the body's object.

        bool operator==(const Part& other) const { return shape == other.shape && IsSame(place, other.place); }
    };

    // Places are taken relative to the body, so moving the whole body leaves the parts equal and
    // causes no rebuild.
    void GatherParts(LiveColliders colliders, const btTransform& frame) {
        gathered.clear();
        for (const auto& live : colliders) {
            if (live->body == &body && !live->collider.isTrigger && !live->solid.IsEmpty())
                gathered.push_back({live->solid.Shape(), frame.inverseTimes(ToBullet(live->solid.GetPose()))});
        }
    }

    std::shared_ptr<btCompoundShape> Compound(const btTransform& origin) const {
        auto compound = std::make_shared<btCompoundShape>(false);
        for (const Part& part : parts) compound->addChildShape(origin.inverseTimes(part.place), part.shape.get());
        return compound;
    }

    /// The mass is spread evenly over the box around the parts.
    void Rebuild(float newMass, const btTransform& frame) {
        // The body leaves before `parts` is replaced, which may free shapes that its compound
        // still points to. A first compound around the object's origin is only measured; the
        // second is built around the middle of that box, as Bullet takes a body's origin for its
        // centre of mass. Parts reaching from -1 to 3 along x put it at 1.
        Leave();
        mass = newMass;
        parts = gathered;
        btVector3 lowest, highest;
        centerOfMass.setIdentity();
        Compound(centerOfMass)->getAabb(centerOfMass, lowest, highest);
        centerOfMass.setOrigin((lowest + highest) / 2);
        const btVector3 size = highest - lowest;
        // Without parts there is nothing to pass through, and the huge thickness leads to a single
        // slice.
        thickness = parts.empty() ? Solid::kFarthest : size[size.minAxis()];
        Enter(Compound(centerOfMass), mass, frame * centerOfMass);
    }

    Rigidbody& body;
    std::vector<Part> parts;
    std::vector<Part> gathered;
    btTransform centerOfMass = btTransform::getIdentity();
    btScalar thickness = 0;
    float mass = 0;

    // As last written: a difference is someone else's doing.
    std::uint32_t poseVersion = 0;
    Vec3 velocity{};
    Vec3 angularVelocity{};
};

Simulation::Simulation() = default;

// Actors take themselves out of the world when destroyed, so `dynamics` has to stay declared
// before `members` and `obstacles`.
Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& body) {
    places[&body] = members.size();
    members.push_back({&body, nullptr});
}

// Empties the place instead of erasing it, so that the indices in `places` stay right until
// `CloseGaps`. The free body leaves the simulation at once. A body that was never added is
// ignored.
void Simulation::Remove(const Rigidbody& body) {
    const auto place = places.find(&body);
    if (place == places.end()) return;
    members[place->second] = {};
    places.erase(place);
    hasGaps = true;
}

void Simulation::CloseGaps() {
    if (!std::exchange(hasGaps, false)) return;
    std::erase_if(members, [](const Member& member) { return !member.body; });
    for (std::size_t index = 0; index < members.size(); ++index) places[members[index].body] = index;
}

bool Simulation::Step(LiveColliders colliders) {
    CloseGaps();
    if (!ReadBodies(colliders)) {
        // Nothing can be hit, so the obstacles go. Returning here also keeps `ReadObstacles` from
        // running before there is a world.
        obstacles.clear();
        return false;
    }
    ReadObstacles(colliders);

    int slices = 0;
    // All bodies advance together, so the greatest need wins: 1, 6 and 3 make 6 slices. Zero means
    // that everything sleeps.
    for (const auto& [body, free] : members) {
        if (free && dynamics->disturbed) free->Wake();
        if (free && free->IsAwake()) slices = std::max(slices, free->SlicesNeeded());
    }
    dynamics->disturbed = false;
    if (slices == 0) return false;

    dynamics->Advance(slices);
    for (const auto& [body, free] : members) {
        if (free) free->Write();
    }
    return true;
}

/// Whether any is free.
bool Simulation::ReadBodies(LiveColliders colliders) {
    bool anyFree = false;
    // Bodies already moving are counted before the loop, so a newcomer early in the list cannot
    // take the place of one further down.
    int moving = static_cast<int>(std::ranges::count_if(members, [](const Member& member) { return !!member.free; }));
    for (auto& [body, free] : members) {
        // Written as a negation so that a position that is not a number also stops the body.
        if (body->isKinematic || !(Length(body->Object().Position()) < Solid::kFarthest)) {
            body->Stop();
            if (free) --moving;
            free = nullptr;
            continue;
        }
        if (!free && moving >= kMostMovingBodies) {
            body->Stop();
            if (!std::exchange(holdingBodiesStill, true))
                LogError("Moving '{0}' would make more than {1} bodies move at once: it and every other body past "
                         "them are held still until there is room",
                         body->Object().Path(), kMostMovingBodies);
            continue;
        }
        if (!dynamics) dynamics = std::make_unique<Dynamics>();
        if (!free) {
            free = std::make_unique<FreeBody>(*dynamics, *body);
            ++moving;
        }
        free->Read(colliders);
        anyFree = true;
    }
    if (moving < kMostMovingBodies) holdingBodiesStill = false;
    return anyFree;
}

void Simulation::ReadObstacles(LiveColliders colliders) {
    for (const auto& live : colliders) {
        if (live->collider.isTrigger || live->IsDynamic() || live->solid.IsEmpty()) continue;
        std::unique_ptr<Obstacle>& obstacle = obstacles[live->serial];
        if (!obstacle) obstacle = std::make_unique<Obstacle>(*dynamics);
        obstacle->Read(*live);
    }
    // Drops the obstacles whose collider was not read in this step, and clears the mark of the
    // others for the next.
    std::erase_if(obstacles, [](const auto& entry) { return !std::exchange(entry.second->wasRead, false); });
}

} // namespace Engine
