/*
 * Places the rings of a sequence one after another. StartStep finds a pose and has PlaceRing copy
 * the prefab there; the copy's completion returns through Advance to StartStep with the next
 * index, until the index runs past the last step. activeAffordance marks the ring in play, and
 * completions from other rings are ignored.
 */
#include "Assets/_Module1/Scripts/Affordances/TemplateController.h"

namespace ORV::Module1::Affordances {

using namespace Engine;

void TemplateController::BeginSequence() {
    // The reference is cleared first, so the old ring can no longer advance the sequence.
    // Destruction may wait for the end of the frame, so it is also switched off at once.
    if (CircleAffordance* ring = std::exchange(activeAffordance, nullptr)) {
        ring->Object().SetActive(false);
        ring->Object().Destroy();
    }
    StartStep(0);
}

void TemplateController::Describe(Type<TemplateController>& type) {
    type.Field("sequence", &TemplateController::sequence);
    type.Field("affordancePrefab", &TemplateController::affordancePrefab)
        .Copied()
        .Tooltip("The ring, copied for every step");
    type.Field("targetSurface", &TemplateController::targetSurface)
        .Tooltip("The rings lie on it: under their anchors, or else at its centre");
    type.Field("surfaceOffsetMeters", &TemplateController::surfaceOffsetMeters).Tooltip("A ring's height above it");
    type.Field("perStepAnchors", &TemplateController::perStepAnchors).Tooltip("Optional places, one for each step");
    type.Field("playOnStart", &TemplateController::playOnStart);
    type.Field("onStepStarted", &TemplateController::onStepStarted);
    type.Field("onStepCompleted", &TemplateController::onStepCompleted);
    type.Field("onSequenceComplete", &TemplateController::onSequenceComplete);

    type.Property("CurrentStep", &TemplateController::CurrentStep);
    type.Property("ActiveAffordance", &TemplateController::ActiveAffordance);
    type.Operation("BeginSequence", &TemplateController::BeginSequence);
}

void TemplateController::OnStart() {
    if (playOnStart) BeginSequence();
}

void TemplateController::Advance(const CircleAffordance* traced) {
    // A ring that was left behind moves nothing on, and neither does one whose listener begins again.
    if (traced == activeAffordance) onStepCompleted.Raise(currentStep);
    if (traced == activeAffordance) StartStep(currentStep + 1);
}

void TemplateController::StartStep(int index) {
    currentStep = index;
    // Only lets go of the finished ring and does not destroy it, which leaves it free to fade out.
    activeAffordance = nullptr;
    // Running past the end is how a sequence finishes: with 3 steps, index 3 raises the event and
    // currentStep stays at 3. A missing or empty sequence completes at once.
    if (!sequence || !IsIndexOf(sequence->steps, index)) return onSequenceComplete.Raise();
    if (!affordancePrefab) return LogError("[TemplateController] Missing affordancePrefab on '{0}'.", Name());
    const std::optional<Pose> pose = PoseOfStep(index);
    if (!pose)
        return LogError("[TemplateController] Step {0} has no anchor and no targetSurface on '{1}'.", index, Name());

    PlaceRing(sequence->steps[index], *pose);
    // Raised after the ring is placed, so a listener can already read ActiveAffordance.
    onStepStarted.Raise(index);
}

void TemplateController::PlaceRing(const TemplateStep& step, const Pose& pose) {
    SceneObject* placed = Instantiate(affordancePrefab->Object(), pose);
    if (!placed) return;
    SceneObject& copy = *placed;
    copy.name = "Affordance_" + step.label;
    // The ring builds its points in local units, so a scale left over from the prefab would make
    // the radius something other than metres.
    copy.SetLocalScale({1, 1, 1});
    activeAffordance = copy.GetComponent<CircleAffordance>();
    activeAffordance->Configure(step.radiusMeters);
    // The lambda keeps the pointer of this very ring, which Advance only compares with the active
    // one.
    activeAffordance->onComplete.Add(this, [this, ring = activeAffordance.Get()] { Advance(ring); });
}

std::optional<Pose> TemplateController::PoseOfStep(int index) const {
    const SceneObject* anchor = EntryAt(perStepAnchors, index);
    // Without a surface the anchor's pose is used as it is, rotation included and with no height
    // added.
    if (!targetSurface) return anchor ? std::optional(anchor->GetPose()) : std::nullopt;

    const Vec3 normal = targetSurface->WorldNormal();
    const Vec3 center = targetSurface->WorldCenter();
    // Drops the anchor's height above the surface. With a normal of +Y, a centre of (0, 1, 0) and
    // an anchor at (0.2, 1.5, 0.1), the offset is (0.2, 0, 0.1) and the ring lies at (0.2, 1.002,
    // 0.1).
    const Vec3 offCenter = anchor ? ProjectOnPlane(anchor->Position() - center, normal) : Vec3{};
    const Vec3 forward = Normalized(ProjectOnPlane(targetSurface->Object().Forward(), normal));
    return Pose{center + offCenter + normal * surfaceOffsetMeters,
                forward == Vec3{} ? FromToRotation(kUp, normal) : LookRotation(forward, normal)};
}

} // namespace ORV::Module1::Affordances
