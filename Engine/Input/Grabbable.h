#pragma once

#include <vector>

#include "Engine/Input/HandInteractor.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

/// Has a say in whether a hand may take a grabbable that lists it.
class SelectFilter : public Component {
public:
    /// A filter that cannot is not asked.
    bool CanProcess() const { return IsActiveAndEnabled(); }

    /// False refuses the grab.
    virtual bool Process(const HandInteractor* interactor, const Grabbable* interactable) const = 0;
};

/// Something that a hand can take by its colliders. It follows the hand until it is let go or switched off.
///
/// Its body is kinematic from just before `selectEntered` until just before `selectExited`, so the listeners
/// of both have the last word on it.
class Grabbable final : public Component {
public:
    Ref<SceneObject> attachPoint;
    std::vector<Ref<SelectFilter>> selectFilters;
    Event<Ref<HandInteractor>> selectEntered;
    Event<Ref<HandInteractor>> selectExited;

    bool IsSelected() const { return holder != nullptr; }
    HandInteractor* Holder() const { return holder; }

    /// Leaves the hand that holds it, if one does.
    void Drop();

    /// Hands the object over to its owner while the hand keeps hold: it stops following the hand, and letting
    /// go leaves its body as the owner set it. A new grab follows again.
    void StopFollowing() { follows = false; }

    /// Takes it back from its owner: it follows the hand that holds it again, in the pose in which it was taken.
    void ResumeFollowing() { follows = true; }

    static void Describe(Type<Grabbable>& type);

private:
    friend class HandInteractor;

    void OnDisable() override { Drop(); }

    bool Accepts(const HandInteractor& hand) const;
    void TakeBy(HandInteractor& hand);
    void Follow();

    Ref<HandInteractor> holder;
    Pose inHand; ///< In the space of the holder's attach transform.
    Ref<Rigidbody> body;
    bool wasKinematic = false;
    bool follows = true;
};

} // namespace Engine
