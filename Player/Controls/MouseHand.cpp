/*
 * Turns presses and pointer positions into the pose, grip and stylus state of the `XRDevice`.
 * Presses and releases only change what is held or touched; `Follow` then writes the device once a
 * frame from that state. Picking up, setting down and lifting each start a countdown in
 * `waitFrames`, which `Follow` runs down while the caller holds back further gestures. The grabbed
 * object is let go of here as soon as the world no longer reports it as selected.
 */
#include "Player/Controls/MouseHand.h"

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Input/Keys.h"

namespace Player {
namespace {

using namespace Engine;

constexpr float kReach = 3;

/// Well clear of the distance at which a marker's tip draws.
constexpr float kHoverHeight = 0.025f;

/// Long enough for a physics step to see where the hand is, and for a lifted pen to end its stroke.
constexpr int kSettlingFrames = 5;

constexpr KeyCode kFrontButtonKey = KeyCode::F;
constexpr KeyCode kBackButtonKey = KeyCode::B;

HandInput& Hand() { return Use<XRDevice>().Hand(HandSide::Right); }

bool IsInReach(const Pointed& pointed) { return pointed.surface && pointed.surface->distance <= kReach; }

} // namespace

MouseHand::Load MouseHand::GetLoad() const {
    // At most one of `stylus` and `held` is set, since each is taken up only when the hand has
    // neither.
    if (stylus) return Load::Stylus;
    if (!held) return Load::Nothing;
    return held->attachPoint ? Load::Tool : Load::Thing;
}

SceneObject* MouseHand::Carried() const {
    if (stylus) return &stylus->Object();
    return held ? &held->Object() : nullptr;
}

SceneObject* MouseHand::Takeable(const Pointed& pointed) {
    const Component* found = pointed.Find<Grabbable>();
    if (!found) found = pointed.Find<StylusHandler>();
    return found && IsInReach(pointed) ? &found->Object() : nullptr;
}

void MouseHand::Press(const Pointed& pointed) {
    if (pointed.onPanel) return;
    // Asked before reach, so a thing can be put down while pointing at nothing; it then goes to
    // the last spot within reach.
    if (GetLoad() == Load::Thing) return PutDown();
    if (!IsInReach(pointed)) return;

    // An empty hand that points at nothing it can take touches the surface instead, without
    // gripping.
    if (GetLoad() != Load::Nothing || !Takeable(pointed)) touching = true;
    else if (Grabbable* grabbable = pointed.Find<Grabbable>()) Take(*grabbable, *pointed.surface->collider);
    else stylus = pointed.Find<StylusHandler>();
}

void MouseHand::Lift() {
    // Only a touch that was under way needs the pause; letting the button go after a pick-up costs
    // no frames.
    if (std::exchange(touching, false)) waitFrames = kSettlingFrames;
}

void MouseHand::PutDown() {
    touching = false;
    stylus = nullptr;
    // A stylus is gone at once, while a held object stays in `held` until `Follow` has run the
    // countdown down.
    if (!held) return;
    puttingDown = true;
    waitFrames = kSettlingFrames;
}

void MouseHand::ToggleStylus() {
    if (stylus) return PutDown();
    if (held) return;
    stylus = Find<StylusHandler>();
    // Until the pointer finds a surface within reach, the stylus hovers by where it lay and not at
    // some older spot.
    if (stylus) spot = stylus->Object().Position();
}

void MouseHand::Follow(const Pointed& pointed) {
    const bool wasBusy = IsBusy();
    if (wasBusy) --waitFrames;
    // The world needs a frame to close the hand, where `Take` has put it.
    if (held && !held->IsSelected() && wasBusy && !puttingDown) return;
    // Setting down takes five calls: the first four keep the grip closed at the frozen spot, and
    // the fifth drops `held`, so that `Withdraw` opens the hand. An object that was not selected
    // after its one frame of closing is given up here too.
    if (held && (!held->IsSelected() || (puttingDown && !IsBusy()))) held = nullptr;
    if (stylus && !stylus->IsActiveAndEnabled()) stylus = nullptr;
    if (!held) puttingDown = false;

    if (IsInReach(pointed) && !puttingDown) {
        spot = pointed.surface->point;
        normal = pointed.surface->normal;
    }
    // Everything driven last time is cleared before it is written anew, so no grip or tip pressure
    // outlives its cause.
    Withdraw();
    const bool isDown = touching && IsInReach(pointed);
    if (stylus) {
        Use<XRDevice>().stylus = {.connected = true,
                                  .pose = {spot + normal * (isDown ? 0 : kHoverHeight)},
                                  .tipPressure = isDown ? pressure : 0,
                                  .frontButton = Use<Keys>().IsDown(kFrontButtonKey),
                                  .backButton = Use<Keys>().IsDown(kBackButtonKey)};
    } else if (held || isDown) {
        // A thing is lowered onto the surface before the grip opens; a tool is let go at hover
        // height.
        const bool rests = isDown || (puttingDown && GetLoad() == Load::Thing);
        Hand().Place({spot + normal * (Clearance() + (rests ? 0 : kHoverHeight))});
        Hand().grip = held != nullptr;
    }
    // Remembered so that the next call clears the device once after the hand falls idle, and then
    // leaves it alone.
    drivesDevice = stylus || held || isDown;
}

// At the very middle of the collider, so that no neighbour is nearer to the hand.
void MouseHand::Take(Grabbable& grabbable, const Collider& by) {
    held = &grabbable;
    Hand().Place({by.Object().ToWorld(by.GetGeometry().center)});
    Hand().grip = true;
    drivesDevice = true;
    waitFrames = 1;
}

void MouseHand::Withdraw() {
    if (!drivesDevice) return;
    Hand() = {};
    Use<XRDevice>().stylus = {};
}

float MouseHand::Clearance() const {
    constexpr float kGap = 0.001f;
    if (GetLoad() != Load::Thing) return 0;
    // There is a holder here because `Follow` has already dropped anything that is not selected.
    const Vec3 grip = held->Holder()->Object().Position();
    float clearance = 0;
    for (const MeshRenderer* renderer : held->Object().GetComponentsInChildren<MeshRenderer>()) {
        // Half the box's extent along the normal, plus how far the grip lies above its centre. A
        // cube of 0.1 on a level table needs 0.05 when held at its centre and 0.1 when held at its
        // top, and the gap on top of that.
        const Bounds bounds = renderer->WorldBounds();
        clearance = std::max(clearance, Dot(glm::abs(normal), bounds.size) / 2 + Dot(grip - bounds.center, normal));
    }
    return clearance + kGap;
}

} // namespace Player
