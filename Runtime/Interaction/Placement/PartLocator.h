#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/TextDisplay.h"

/// Sits on a part that the student must bring to the pose of a target. There the part freezes and glides
/// into place, no longer following the hand that holds it; let go anywhere else, it returns to where it started.
///
/// The scene wires the part's grab and release to `CheckGrab` and `UnGrab`. A body is added if there is none.
class PartLocator final : public Engine::Component, public Engine::ContactListener {
public:
    std::shared_ptr<Engine::AudioClip> Done;
    Engine::Ref<Engine::AudioSource> audioSource;

    bool inPlace = false;

    Engine::Ref<Engine::SceneObject> targetObject;
    float returnHomeTime = 2;
    float placeDistance = 0.1f;
    float placeAngle = 5;

    bool useAngle = false;
    bool useTrigger = true;
    float validPlacementMultiplier = 2;

    Engine::Ref<Engine::TextDisplay> debugText;
    bool showDebugMessages = false;
    bool drawGizmos = true;

    Engine::Event<> onGrabbed;
    Engine::Event<> onReleased;
    Engine::Event<> partPlaced;
    Engine::Event<bool> onValidPlacement; ///< False at every test that finds it near but not right.
    Engine::Event<> onInvalidPlacement;

    /// Grabs are counted, so that two hands can hold it. A placed part stays placed until `ResetPart`.
    void CheckGrab();
    void UnGrab();
    /// Back to the start pose, and testable again. A hand that holds the part keeps it: the grabs still count.
    void ResetPart();

    void OnDrawGizmos(Engine::Gizmos& gizmos) const override;

    static void Describe(Engine::Type<PartLocator>& type);

private:
    void OnCreate() override { rb = &Object().GetOrAddComponent<Engine::Rigidbody>(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCollisionEnter(Engine::Collider& other) override;

    void ReadTargetPose();
    bool BelongsToTarget(const Engine::Collider& collider) const;
    float DistanceToTarget() const { return Engine::Distance(Object().Position(), target.position); }
    float AngleToTarget() const { return Engine::Angle(Object().Rotation(), target.rotation); }
    void TestPlacement();
    void Place();
    void SetFrozen(bool frozen);
    void StopMoves();
    Engine::Routine Glide();
    Engine::Routine ReturnAfterDelay();
    Engine::Logger Log() const { return {showDebugMessages}; }

    std::optional<Engine::Pose> start;          ///< Taken before the first frame.
    Engine::Pose target{.rotation{0, 0, 0, 0}}; ///< Until one is read, no rotation is near it.
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::RoutineHandle glide;
    std::vector<Engine::RoutineHandle> pendingReturns; ///< One for each last release of a part not placed.
    int grabPoints = 0;
    bool isGrabbed = false;
    bool isInValidZone = false;
};
