/*
 * Brings a tool back to a stored home pose when it is let go. OnCreate stores home and subscribes
 * to the grabbable's events, which drive the rest: a grab stops the glide and frees the body, a
 * release makes the body kinematic and either snaps or starts a new glide. Home is a copy, so
 * moving homeTransform later does not move it.
 */
#include "Assets/_Module1/Scripts/Drawing/ReturnToHome.h"

#include "Engine/Scene/Tween.h"

namespace ORV::Module1::Drawing {

using namespace Engine;

void ReturnToHome::Describe(Type<ReturnToHome>& type) {
    type.Field("homeTransform", &ReturnToHome::homeTransform).Tooltip("Without one, home is where the tool starts");
    type.Field("returnDuration", &ReturnToHome::returnDuration).Tooltip("Seconds; 0 snaps");
    type.Field("snapImmediately", &ReturnToHome::snapImmediately).Tooltip("Snap home, whatever the duration");

    type.Operation("CacheCurrentPoseAsHome", &ReturnToHome::CacheCurrentPoseAsHome);
    type.Command("Cache current pose as home", &ReturnToHome::CacheCurrentPoseAsHome);
}

void ReturnToHome::OnCreate() {
    home = (homeTransform ? *homeTransform : Object()).GetPose();
    body = GetComponent<Rigidbody>();
    auto* grab = GetComponent<Grabbable>();
    if (!grab) return Log().Warning("'{0}' has no Grabbable. This component does nothing without one.", Name());

    grab->selectEntered.Add(this, &ReturnToHome::OnGrabbed);
    grab->selectExited.Add(this, &ReturnToHome::OnReleased);
    Log().Info("'{0}' subscribed to its grab events. Home = {1} (homeTransform={2}).", Name(), home.position,
               homeTransform ? homeTransform->name : "null");
}

void ReturnToHome::OnGrabbed(const Ref<HandInteractor>& hand) {
    Log().Info("'{0}' grabbed by '{1}'.", Name(), hand ? hand->Name() : "?");
    // Without this the glide would go on pulling at a tool that is held.
    returning.Stop();
    if (body) body->isKinematic = false;
}

void ReturnToHome::OnReleased(const Ref<HandInteractor>& hand) {
    Log().Info("'{0}' released by '{1}', returning to home over {2:F2} s.", Name(), hand ? hand->Name() : "?",
               returnDuration);
    returning.Stop();
    if (body) {
        body->Stop();
        // A dynamic body would also be moved by physics while the glide sets its pose.
        body->isKinematic = true;
    }
    // A tool that was switched off in the hand can run no routine.
    if (snapImmediately || !Object().IsActive()) Object().SetPose(home);
    else returning = StartRoutine(Return());
}

Routine ReturnToHome::Return() {
    const auto glide = [this, start = Object().GetPose()](float t) {
        const float eased = SmoothStep(t);
        // Each step starts from the pose at release, so the easing does not compound. Home is read
        // afresh, so a pose cached during the glide becomes its new goal.
        Object().SetPose({Lerp(start.position, home.position, eased), Slerp(start.rotation, home.rotation, eased)});
    };
    co_await Tween(returnDuration, glide);
    Object().SetPose(home);
}

} // namespace ORV::Module1::Drawing
