#include "Engine/Input/HandInteractor.h"

#include "Engine/Input/Grabbable.h"
#include "Engine/Scene/World.h"

namespace Engine {

Grabbable* HandInteractor::Held() const { return lastTaken && lastTaken->Holder() == this ? lastTaken.Get() : nullptr; }

bool HandInteractor::Grab(Grabbable* target) {
    if (!target || !IsActiveAndEnabled() || !target->Accepts(*this)) return false;
    Release();
    lastTaken = target;
    target->TakeBy(*this);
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

    const bool closed = hand.tracked && hand.grip;
    if (std::exchange(wasClosed, closed) != closed) {
        if (!closed) Release();
        else if (!Grab(NearestInReach())) Grab(PointedAt());
    }
    if (Grabbable* held = Held()) held->Follow();
}

Grabbable* HandInteractor::NearestInReach() const {
    Grabbable* nearest = nullptr;
    float least = reach;
    for (Grabbable* candidate : FindAll<Grabbable>()) {
        const float distance = Distance(candidate->Object().Position(), AttachTransform().Position());
        if (!candidate->IsEnabled() || distance > least) continue;
        nearest = candidate;
        least = distance;
    }
    return nearest;
}

Grabbable* HandInteractor::PointedAt() const {
    for (Grabbable* candidate : FindAll<Grabbable>()) {
        const Vec3 offset = candidate->Object().Position() - Object().Position();
        const Vec3 onRay = Object().Forward() * Clamp(Dot(offset, Object().Forward()), 0.0f, rayLength);
        if (candidate->IsEnabled() && Distance(offset, onRay) <= reach) return candidate;
    }
    return nullptr;
}

} // namespace Engine
