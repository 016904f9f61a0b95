/*
 * Turns the closing and opening of a tracked hand into grabs and releases. Each update moves this
 * object to the hand, acts on a change of grip and then moves the held thing, which therefore
 * follows the current pose. The grabbable's holder decides what is held, while lastTaken only says
 * where to look, so a grabbable can leave by itself without telling the hand.
 */
#include "Engine/Input/HandInteractor.h"

#include <limits>

#include "Engine/Input/Grabbable.h"
#include "Engine/Physics/Physics.h"

namespace Engine {
namespace {

// Colliders on child objects count for the grabbable above them. If the one found is disabled the
// answer is null, with no search further up.
Grabbable* GrabbableOf(const Collider& collider) {
    auto* grabbable = collider.Object().GetComponentInParent<Grabbable>();
    return grabbable && grabbable->IsEnabled() ? grabbable : nullptr;
}

} // namespace

Grabbable* HandInteractor::Held() const { return lastTaken && lastTaken->Holder() == this ? lastTaken.Get() : nullptr; }

bool HandInteractor::Grab(Grabbable* target) {
    // Asking before releasing means that a refused grab leaves the hand holding what it had.
    if (!target || !IsActiveAndEnabled() || !target->Accepts(*this)) return false;
    Release();
    if (Held()) return false; // A listener has filled the hand again.
    // Must be set before TakeBy, whose listeners may already ask for Held.
    lastTaken = target;
    target->TakeBy(*this);
    // A listener may have dropped the target again or stopped the grab, so success is read back
    // from the actual state.
    return Held() == target;
}

void HandInteractor::Release() {
    if (Grabbable* held = Held()) held->Drop();
}

void HandInteractor::Describe(Type<HandInteractor>& type) {
    type.ExecutionOrder(kTrackingOrder);
    type.Field("side", &HandInteractor::side);
    type.Field("attachTransform", &HandInteractor::attachTransform).Tooltip("Where things are held; else this object");
    type.Field("model", &HandInteractor::model).Tooltip("A child that is shown only while the hand is tracked");
    type.Field("reach", &HandInteractor::reach).Tooltip("Metres within which a thing is at hand");
    type.Field("rayLength", &HandInteractor::rayLength).Tooltip("Metres within which a thing can be pointed at");

    type.Property("Held", &HandInteractor::Held);
    type.Operation("Grab", &HandInteractor::Grab);
    type.Operation("Release", &HandInteractor::Release);
}

void HandInteractor::OnUpdate() {
    const HandInput& hand = Use<XRDevice>().Hand(side);
    if (model && model->IsActiveSelf() != hand.tracked) model->SetActive(hand.tracked);
    if (hand.tracked) Object().SetPose(hand.pose);

    // Losing track of the hand counts as opening it, so the held thing is let go.
    const bool closed = hand.tracked && hand.grip;
    // Acts only when the state changes. A hand that closes on nothing must open before it can try
    // again. What is within reach comes before what is pointed at.
    if (std::exchange(wasClosed, closed) != closed) {
        if (!closed) Release();
        else if (Grabbable* nearest = NearestInReach()) Grab(nearest);
        else Grab(PointedAt());
    }
    // Asked anew because the grip change above may have emptied or filled the hand; a new catch is
    // moved in the same update.
    if (Grabbable* held = Held()) held->Follow();
}

Grabbable* HandInteractor::NearestInReach() const {
    constexpr int kMostInReach = 64;
    const Vec3 grip = AttachTransform().Position();
    // At most 64 colliders are weighed; others in reach would find no room here.
    std::array<Collider*, kMostInReach> inReach{};
    const int count = Use<Physics>().OverlapSphere(grip, reach, inReach);

    Grabbable* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Collider* collider : std::span(inReach).first(count)) {
        Grabbable* candidate = GrabbableOf(*collider);
        // Measured to the middle of the collider, not its surface, so a small thing can win over a
        // large one that the hand touches. A grabbable with several colliders competes with its
        // closest, and a tie keeps the earlier find.
        const float distance = Distance(grip, collider->Object().ToWorld(collider->GetGeometry().center));
        if (!candidate || distance >= least) continue;
        nearest = candidate;
        least = distance;
    }
    return nearest;
}

Grabbable* HandInteractor::PointedAt() const {
    // The ray starts from this object, not from the attach transform that NearestInReach measures
    // from. If the collider hit belongs to no grabbable, nothing is pointed at.
    const std::optional<RayHit> hit = Use<Physics>().Raycast(Object().Position(), Object().Forward(), rayLength);
    return hit ? GrabbableOf(*hit->collider) : nullptr;
}

} // namespace Engine
