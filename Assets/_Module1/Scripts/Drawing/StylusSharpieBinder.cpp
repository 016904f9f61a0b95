/*
 * Shows a copy of a marker prefab on its object in place of chosen children. OnEnable hides the
 * children named in the list, adds the copy, makes it inert and may check where its tip lies.
 * OnDisable destroys the copy and shows again the children that were hidden, using what OnEnable
 * left in spawned and hiddenChildren. Without a prefab, or with one that contains this binder,
 * enabling only logs and the children stay as they are.
 */
#include "Assets/_Module1/Scripts/Drawing/StylusSharpieBinder.h"

#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Engine/Input/Grabbable.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace ORV::Module1::Drawing {
namespace {

using namespace Engine;

// Metres from this object to the copy's tip beyond which CheckTip warns.
constexpr float kFarthestTip = 0.3f;

/// The copy must neither fall, nor push things about, nor be taken off the stylus.
void MakeInert(const SceneObject& copy) {
    // Only a body on the copy's root is made kinematic, while colliders and grabbables are
    // switched off throughout, those on inactive objects included, so that none comes to life when
    // its object is activated. The pen is left as it is.
    if (auto* body = copy.GetComponent<Rigidbody>()) body->isKinematic = true;
    for (auto* collider : copy.GetComponentsInChildren<Collider>(Include::Inactive)) collider->SetEnabled(false);
    for (auto* grabbable : copy.GetComponentsInChildren<Grabbable>(Include::Inactive)) grabbable->SetEnabled(false);
}

} // namespace

void StylusSharpieBinder::Describe(Type<StylusSharpieBinder>& type) {
    type.Group("Visual");
    type.Field("sharpiePrefab", &StylusSharpieBinder::sharpiePrefab)
        .CopiedAsCreated()
        .Tooltip("The marker, with its pen and Tip");
    type.Field("offsetPosition", &StylusSharpieBinder::offsetPosition).Tooltip("The copy's local position");
    type.Field("offsetEulerAngles", &StylusSharpieBinder::offsetEulerAngles).Tooltip("The copy's local rotation");
    type.Field("hideChildrenByName", &StylusSharpieBinder::hideChildrenByName)
        .Tooltip("Direct children to hide while the marker is shown");
    type.Field("logTipSanityCheck", &StylusSharpieBinder::logTipSanityCheck)
        .Tooltip("Warn when the copy's tip lies far from this object");
}

void StylusSharpieBinder::OnEnable() {
    if (!sharpiePrefab) Log().Warning("No sharpiePrefab assigned on '{0}'. Stylus visual won't swap.", Name());
    // Logged before the prefab is tested, so the names for the hide list can be read even when
    // none is assigned.
    LogChildren();
    if (!sharpiePrefab) return;
    if (Object().IsWithin(*sharpiePrefab)) // Each copy would make another.
        return Log().Warning("The sharpiePrefab of '{0}' contains this binder. Stylus visual won't swap.", Name());
    // Hiding comes before the copy is added, so the hide list cannot match the copy itself.
    HideChildren();
    ShowMarker();
    if (logTipSanityCheck) CheckTip();
}

void StylusSharpieBinder::OnDisable() {
    // Both members are emptied as they are read, so a second call does nothing and the next enable
    // starts afresh.
    if (SceneObject* copy = std::exchange(spawned, nullptr)) copy->Destroy();
    for (SceneObject* child : std::exchange(hiddenChildren, {})) {
        // A hidden child may have been destroyed in the meantime.
        if (child) child->SetActive(true);
    }
}

void StylusSharpieBinder::LogChildren() const {
    std::string names;
    for (const SceneObject* child : Object().Children()) names += Format("'{0}' ", child->name);
    if (names.empty()) Log().Info("'{0}' has no children — controller visual must be elsewhere.", Name());
    else Log().Info("'{0}' direct children: {1}", Name(), names);
}

void StylusSharpieBinder::HideChildren() {
    for (SceneObject* child : Object().Children()) {
        // A child that is already inactive is not recorded, or OnDisable would switch on something
        // that was off before.
        if (!child->IsActiveSelf() || !Contains(hideChildrenByName, child->name)) continue;
        hiddenChildren.emplace_back(child);
        child->SetActive(false);
    }
    if (!hiddenChildren.empty() || hideChildrenByName.empty()) return;
    Log().Info("No child of '{0}' matched the hide list. Inspect the list of direct children above and add the "
               "controller-model child name to 'Hide Children By Name'.",
               Name());
}

void StylusSharpieBinder::ShowMarker() {
    // The offsets are local, while the copy is placed by a world pose, so both are carried over by
    // this object's transform.
    const Pose pose{Object().ToWorld(offsetPosition), Object().Rotation() * Euler(offsetEulerAngles)};
    SceneObject* copy = Object().AddCopyOf(*sharpiePrefab, pose);
    if (!copy) return;
    copy->name = sharpiePrefab->name + "_Stylus";
    MakeInert(*copy);
    spawned = copy;
}

void StylusSharpieBinder::CheckTip() const {
    // The pen is sought on inactive objects too. Without a copy, a pen or a tip there is nothing
    // to measure.
    const auto* pen = spawned ? spawned->GetComponentInChildren<SharpiePen>(Include::Inactive) : nullptr;
    if (!pen || !pen->tipTransform) return;
    const float distance = Distance(pen->tipTransform->Position(), Object().Position());
    if (distance <= kFarthestTip) return;
    Log().Warning("Spawned Sharpie tip is {0:F2} m from the controller — likely a Tip-scale mismatch. Move the 'Tip' "
                  "empty INSIDE 'Visuals' so it inherits Visuals' scale, or set Tip.localPosition manually to match "
                  "the visible mesh tip.",
                  distance);
}

} // namespace ORV::Module1::Drawing
