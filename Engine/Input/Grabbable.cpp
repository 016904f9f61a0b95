/*
 * Keeps an object in at most one hand, from the decision to accept the hand until its body is
 * given back. HandInteractor asks Accepts, calls TakeBy and then Follow on each update while it
 * holds on; Drop ends the hold, whoever calls it. TakeBy measures the object's pose relative to
 * the grip once, and Follow applies it to wherever the grip has gone.
 */
#include "Engine/Input/Grabbable.h"

namespace Engine {

void Grabbable::Drop() {
    // The holder is cleared before anyone is told, so listeners see the object as free and a
    // nested Drop does nothing.
    const Ref<HandInteractor> hand = std::exchange(holder, nullptr);
    if (!hand) return;
    if (body && follows) body->isKinematic = wasKinematic;
    selectExited.Raise(hand);
}

void Grabbable::Describe(Type<Grabbable>& type) {
    type.Field("attachPoint", &Grabbable::attachPoint)
        .Tooltip("A child that goes where the hand goes, with its axes along the world's: a marker's tip. "
                 "Without one the object keeps the pose in the hand in which it was taken");
    type.Field("selectFilters", &Grabbable::selectFilters).Tooltip("Any of them can refuse a grab");
    type.Field("selectEntered", &Grabbable::selectEntered).Tooltip("A hand has taken it");
    type.Field("selectExited", &Grabbable::selectExited).Tooltip("The hand has let go");

    type.Property("IsSelected", &Grabbable::IsSelected);
    type.Operation("Drop", &Grabbable::Drop);
}

bool Grabbable::Accepts(const HandInteractor& hand) const {
    // An empty entry or a switched-off filter counts as consent.
    const auto refuses = [&](const Ref<SelectFilter>& filter) {
        return filter && filter->CanProcess() && !filter->Process(&hand, this);
    };
    return IsActiveAndEnabled() && std::ranges::none_of(selectFilters, refuses);
}

void Grabbable::TakeBy(HandInteractor& hand) {
    // Leaving the previous hand first also restores the body, so the kinematic state saved below
    // is its own and not the one forced by the last hold.
    Drop();
    if (holder || !IsActiveAndEnabled()) return; // A listener had other plans.
    holder = &hand;
    follows = true;
    const Pose grip = hand.AttachTransform().GetPose();
    const Quat toHand = glm::inverse(grip.rotation);
    // With no rotation, a grip at x = 1 and an object at x = 3 store an offset of 2; when the grip
    // moves to 5, Follow puts the object at 7.
    inHand = {toHand * (Object().Position() - grip.position), toHand * Object().Rotation()};
    body = GetComponent<Rigidbody>();
    if (body) wasKinematic = std::exchange(body->isKinematic, true);
    selectEntered.Raise(holder);
}

void Grabbable::Follow() {
    if (!follows) return;
    if (body) body->Stop();
    const Pose grip = holder->AttachTransform().GetPose();
    if (attachPoint) {
        // This undoes the child's rotation within the object, which leaves the child's axes along
        // the world's whatever the hand's rotation. Normalizing keeps rounding errors from
        // building up over many frames.
        Object().SetRotation(glm::normalize(glm::inverse(attachPoint->Rotation()) * Object().Rotation()));
        // Must come after the rotation, which swings the child to a new place; the shift then
        // brings it onto the grip.
        Object().SetPosition(Object().Position() + grip.position - attachPoint->Position());
    } else {
        Object().SetPose({grip.position + grip.rotation * inHand.position, grip.rotation * inHand.rotation});
    }
}

} // namespace Engine
