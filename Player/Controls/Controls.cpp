/*
 * Plays a queue of mouse and keyboard gestures into a hand, a walking camera and the widgets, a
 * frame at a time. An update reads the keys, plays what the queue allows, then looks under the
 * pointer again and gives that one result to both the hand and the widgets. The queue stands still
 * while the hand is busy, so gestures wait instead of getting lost. While an overlay blocks input,
 * presses, typing and key commands do nothing and the pointer finds nothing. The cursor and the
 * hint are worked out from the state that the update leaves.
 */
#include "Player/Controls/Controls.h"

#include "Assets/_Module1/Scripts/Drawing/SharpiePen.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/Overlay.h"

namespace Player {
namespace {

using namespace Engine;
using Load = MouseHand::Load;

// In pixels.
constexpr float kLongestStrokeStep = 8;
// In pixels from press to release: 10 is a click that leaves the thing in the hand, 30 is a drag
// that sets it down.
constexpr float kShortestDrag = 20;

/// With more gestures waiting than this, keeping up matters more than the shape of a stroke.
constexpr std::size_t kLongestBacklog = 500;

InputField* TypedField() { return Overlay::IsInputBlocked() ? nullptr : FocusedField(); }

/// Picks out what stands between stars.
std::string Emphasised(std::string_view text) {
    // Pieces alternate between outside and inside, starting outside, so "*Click* to press" must
    // split into "", "Click" and " to press". Names of objects are joined on after this call,
    // since a star in a name would shift the alternation.
    std::string marked;
    for (bool inside = false; const std::string& piece : Split(text, '*')) {
        marked += inside ? "<color=#FFD479>" + piece + "</color>" : piece;
        inside = !inside;
    }
    return marked;
}

/// ", black ink" or ", silver ink" for a stylus that inks as a pen, which its back button switches.
std::string InkOf(const SceneObject* stylus) {
    using ORV::Module1::Drawing::InkColor;
    const auto* pen = stylus ? stylus->GetComponent<ORV::Module1::Drawing::SharpiePen>() : nullptr;
    if (!pen) return "";
    return pen->Ink() == InkColor::Silver ? ", silver ink" : ", black ink";
}

} // namespace

void Controls::Update(Vec2 size, float seconds) {
    screen = size;
    // Keys come before the waiting gestures, so a key played from the queue below is acted on in
    // the next update at the earliest.
    FollowKeys(seconds);
    if (Overlay::IsInputBlocked()) widgets.Cancel();
    PlayWaiting();

    // Looked up after the queue has moved the pointer, or the hand would trail by a frame.
    const Pointed pointed = UnderPointer();
    hand.Follow(pointed);
    takeable = MouseHand::Takeable(pointed);
    widgets.Follow(pointed);
}

Controls::Cursor Controls::GetCursor() const {
    // `takeable` is kept up to date even with a full hand, because the hint names it, so the load
    // has to be asked as well.
    if (widgets.GetHighlight().hovered || (takeable && hand.GetLoad() == Load::Nothing)) return Cursor::Hand;
    return hand.GetLoad() == Load::Nothing ? Cursor::Arrow : Cursor::Crosshair;
}

void Controls::FollowKeys(float seconds) {
    using enum KeyCode;
    const Keys& keys = Use<Keys>();
    if (Overlay::IsInputBlocked()) return;
    // A focused field keeps the keyboard to itself: W must type a letter and not walk as well.
    if (InputField* field = FocusedField()) {
        if (keys.WentDown(Return) || keys.WentDown(KeypadEnter) || keys.WentDown(Escape)) field->EndEdit();
        return;
    }

    walker.FollowKeys(seconds);
    if (keys.WentDown(G)) showsGizmos = !showsGizmos;
    if (keys.WentDown(T)) hand.ToggleStylus();
    if (keys.WentDown(Escape)) hand.PutDown();
    // Digit 9 is full pressure and 5 is about 0.56. The cast relies on the digit key codes
    // following one another from `Digit0`.
    for (int digit = 1; digit <= 9 && hand.GetLoad() == Load::Stylus; ++digit) {
        if (keys.WentDown(static_cast<KeyCode>(static_cast<int>(Digit0) + digit)))
            hand.pressure = static_cast<float>(digit) / 9;
    }
}

// A frame takes either a run of moves or one other gesture, so the world sees the hand arrive before it acts.
void Controls::PlayWaiting() {
    // Distances count from where the frame began, not from the last move. In a drag from 0 with
    // moves to 3, 6 and 9 pixels, the first two are played and 9 waits, being more than 8 away.
    const Vec2 start = pointer;
    for (bool first = true; !waiting.empty() && !hand.IsBusy(); first = false) {
        const auto* move = std::get_if<Gesture::Move>(&waiting.front());
        const bool keepsShape = pressedAt && waiting.size() < kLongestBacklog;
        // The first gesture is exempt from both tests, so even a single long move gets played and
        // the queue cannot stall.
        if (!first && (!move || (keepsShape && glm::distance(start, move->pixel) > kLongestStrokeStep))) return;

        // Moved out before the pop, which leaves `move` dangling; from here on only `gesture` may
        // be asked what it was.
        const Gesture::Any gesture = std::move(waiting.front());
        waiting.pop_front();
        std::visit([&](const auto& it) { this->Play(it); }, gesture);
        if (!std::holds_alternative<Gesture::Move>(gesture)) return;
    }
}

void Controls::Play(Gesture::Press) {
    if (Overlay::IsInputBlocked()) return;
    const Pointed pointed = UnderPointer();
    // Taken before the hand acts, so that only a press that picked a thing up can turn into a
    // drag, not one that puts a thing down or touches with a tool.
    const bool wasEmpty = hand.GetLoad() == Load::Nothing;
    pressedAt = pointer;
    hand.Press(pointed);
    pressTookHold = wasEmpty && hand.GetLoad() == Load::Thing;
    widgets.Press(pointed);
}

void Controls::Play(Gesture::Release) {
    // A release whose press was never taken, as under an overlay, measures from the pointer
    // itself: the distance is 0 and nothing is dropped.
    const Vec2 from = std::exchange(pressedAt, std::nullopt).value_or(pointer);
    hand.Lift();
    if (pressTookHold && glm::distance(from, pointer) > kShortestDrag) Play(Gesture::RightClick{});
    widgets.Release(UnderPointer());
}

void Controls::Play(Gesture::RightClick) {
    if (!Overlay::IsInputBlocked()) hand.PutDown();
}

void Controls::Play(const Gesture::Wheel& wheel) { walker.Zoom(wheel.notches, pointer, screen); }

void Controls::Play(const Gesture::Key& key) { Use<Keys>().Set(key.code, key.down); }

void Controls::Play(const Gesture::Typing& typing) {
    InputField* field = TypedField();
    if (field && field->IsUsable()) field->SetText(field->GetText() + typing.text);
}

void Controls::Play(Gesture::Erase) {
    InputField* field = TypedField();
    // The test for empty text keeps the length minus one from falling below zero.
    if (field && field->IsUsable() && !field->GetText().empty())
        field->SetText(Utf16Prefix(field->GetText(), Utf16Length(field->GetText()) - 1));
}

Pointed Controls::UnderPointer() const {
    const Sightline line = View::Current(screen).Through(pointer);
    // What is carried hangs under the pointer, so the line has to look through it to find the
    // surface behind.
    return Overlay::IsInputBlocked() ? Pointed{line} : Pointed::Along(line, hand.Carried());
}

std::string Controls::Hint() const {
    constexpr std::string_view kDraw =
        "*Hold the left button* to draw  ·  *Right-click* to put it down  ·  *Wheel* zooms";
    // The same test that keeps clicks and keys from the scene: the fade into a lesson holds it until it clears.
    if (Overlay::IsInputBlocked()) return "The lesson is starting: clicks are taken once it has faded in";
    if (FocusedField()) return Emphasised("*Type* on your keyboard  ·  *Enter* when you are done");

    const Load load = hand.GetLoad();
    const SceneObject* carried = hand.Carried();
    // A press on a panel passes the hand by and still reaches the widget, so buttons work with the
    // hands full.
    if (load != Load::Nothing && widgets.GetHighlight().hovered)
        return Emphasised("*Click* to press  ·  *Right-click* to put it down");
    // A held tool only touches with the button, and the stylus is taken up only by an empty hand.
    if ((load == Load::Tool || load == Load::Stylus) && takeable && carried)
        return "Put the " + carried->name + Emphasised(" down first (*Right-click*) to pick up: ") + takeable->name;
    const std::string stylusAfter = carried && load != Load::Stylus && Find<StylusHandler>()
                                        ? Emphasised("  ·  *T* stylus once the ") + carried->name + " is down"
                                        : "";
    switch (load) {
    case Load::Tool:
        return Emphasised(kDraw) + stylusAfter;
    case Load::Stylus:
        // A pressure of 5/9 shows as 56%.
        return Emphasised(Format("{0}  ·  *1*–*9* pressure, now {1:F0}%{2}  ·  *F*, *B* front and back button", kDraw,
                                 hand.pressure * 100, InkOf(carried)));
    case Load::Thing:
        return Emphasised("Move it with the mouse  ·  *Click* to put it down") + stylusAfter;
    case Load::Nothing:
        break;
    }
    if (takeable) return Emphasised("*Click* to pick up: ") + takeable->name;
    return Emphasised(Format("*Click* to press or pick up  ·  *Arrows* look  ·  *W A S D* walk  ·  *Wheel* zooms  ·  "
                             "*R* resets the view{0}  ·  *G* gizmos",
                             Find<StylusHandler>() ? "  ·  *T* stylus" : ""));
}

} // namespace Player
