#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace ORV {

/// Steps its own object through a list of poses, at once or smoothly.
class TransformNavigator final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> transformSequence;
    bool instantMovement = false;
    float moveSpeed = 5;
    float rotateSpeed = 90;
    bool copyRotation = true;
    bool wrapAround = false;
    int currentIndex = 0;

    Engine::Event<int> onMovementStarted;
    Engine::Event<int> onMovementCompleted;
    Engine::Event<std::string> onBoundaryReached;

    // True when the move was accepted or it is there already. All are refused during a move.
    bool MoveToNext() { return MoveBy(1, 0, "Reached end of sequence"); }
    bool MoveToPrevious() { return MoveBy(-1, GetTransformCount() - 1, "Reached beginning of sequence"); }
    bool MoveToIndex(int index);
    bool MoveToFirst() { return MoveToIndex(0); }
    bool MoveToLast() { return !transformSequence.empty() && MoveToIndex(GetTransformCount() - 1); }

    // The same without a result.
    void MoveNext() { MoveToNext(); }
    void MovePrevious() { MoveToPrevious(); }
    void MoveToTargetIndex(int index) { MoveToIndex(index); }
    void MoveFirst() { MoveToFirst(); }
    void MoveLast() { MoveToLast(); }

    /// The object stays where it is, and no event is raised. Deactivating the object does the same.
    void StopMovement() { move.Stop(); }
    void SnapToCurrentTransform();

    int GetCurrentIndex() const { return currentIndex; }
    Engine::SceneObject* GetCurrentTransform() const { return Engine::EntryAt(transformSequence, currentIndex); }
    int GetTransformCount() const { return Engine::CountOf(transformSequence); }
    bool IsMoving() const { return move.IsRunning(); }

    static void Describe(Engine::Type<TransformNavigator>& type);

private:
    void OnStart() override;

    void ValidateTransformSequence();
    bool CanMove() const { return !transformSequence.empty() && !IsMoving(); }
    bool MoveBy(int step, int wrappedIndex, const std::string& boundary);
    void MoveToCurrentTransform(bool forceInstant);
    Engine::Routine SmoothMoveToTransform(Engine::Pose target);

    Engine::RoutineHandle move;
};

} // namespace ORV
