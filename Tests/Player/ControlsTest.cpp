/*
 * Feeds queued mouse and keyboard gestures to the player's controls and checks what comes of them
 * in a small scene: clicks, widget values, poses, the camera and the hint line. A gesture aims at
 * a point of the world, which the current view turns into a pixel; each batch then runs for thirty
 * frames of input followed by a scene step. One set of controls lasts for a whole test, so the
 * pointer, a button that is down and the thing in hand carry over from batch to batch.
 */
#include "Player/Controls/Controls.h"

#include "Assets/_Module1/Scripts/Drawing/StylusInkToggle.h"
#include "Engine/Core/Regex.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Overlay.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using Player::Gesture;
using Player::View;

/// A table whose top is at height 0, with a pen, a box and a stylus on it, and a panel behind it.
class ControlsTest : public WorldTest {
protected:
    // Children are placed relative to their parent: the pen's tip starts at height 0.05 - 0.05 =
    // 0, right on the table, and the slider's centre is at (0.3, 0.4, 0.5) in the world.
    ControlsTest() {
        LoadScene(R"([
          {"name": "Eye", "position": [0, 0.5, -0.8], "rotation": [20, 0, 0], "components": [{"type": "Camera"}]},
          {"name": "Hand", "components": [{"type": "HandInteractor"}, {"type": "SphereCollider", "radius": 0.02, "isTrigger": true}]},
          {"name": "Table", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider"}]},
          {"name": "Pen", "position": [0.3, 0.05, 0], "children": [{"name": "Tip", "position": [0, -0.05, 0]}],
           "components": [{"type": "BoxCollider", "size": [0.02, 0.1, 0.02]}, {"type": "Grabbable", "attachPoint": "Pen/Tip"}]},
          {"name": "Box", "position": [-0.3, 0.05, 0], "scale": [0.1, 0.1, 0.1],
           "components": [{"type": "BoxCollider"}, {"type": "MeshRenderer", "mesh": "Cube"}, {"type": "Grabbable"}]},
          {"name": "Stylus", "position": [0.4, 0, 0], "components": [{"type": "StylusHandler"}]},
          {"name": "Panel", "position": [0, 0.4, 0.5], "components": [{"type": "Image", "size": [1, 0.4]}], "children": [
            {"name": "Button", "components": [{"type": "Button"}], "children": [{"name": "Icon", "components": [{"type": "Image"}]}]},
            {"name": "Slider", "position": [0.3, 0, 0], "components": [{"type": "Slider"}]},
            {"name": "Field", "position": [-0.3, 0, 0], "components": [{"type": "InputField"}]},
            {"name": "Dialog", "active": false, "components": [{"type": "Image"}]}]},
          {"name": "Fade", "components": [{"type": "Overlay"}]}])");
    }

    // The pixel is fixed when the gesture is built, from the view of that moment. To aim after a
    // walk or a zoom, build the gesture once the batch that changed the view has run.
    static Gesture::Move To(Vec3 point) { return {View::Current().PixelOf(point)}; }
    Gesture::Move To(const std::string& path) { return To(At(path).Position()); }

    /// All arrive at once. `watch` is called after each frame.
    void Do(
        const std::vector<Gesture::Any>& gestures, const std::function<void()>& watch = [] {}) {
        for (const Gesture::Any& gesture : gestures) controls.Add(gesture);
        // The count must leave room for the longest batch, since its gestures are spread over
        // frames: the stroke test below finds the tip at three points in three frames.
        for (int frame = 0; frame < 30; ++frame) {
            // Input goes first so that the scene steps with it in the same frame, and `watch` then
            // sees the outcome of both.
            controls.Update(View::kUsualSize, kFrame);
            Step();
            watch();
        }
    }

    void Tap(KeyCode key) { Do({Gesture::Key{key, true}, Gesture::Key{key, false}}); }

    const Gesture::Press press{};
    const Gesture::Release release{};
    // A point on the table's top. Its height is 0, so `-spot` lies on the top as well.
    const Vec3 spot{0.05f, 0, -0.1f};
    Player::Controls controls;
};

// Each obstacle is taken away before the next one is tried, so that every failed click has a
// single cause. The recorder runs throughout, and the count of one at the end is the unobstructed
// first click.
TEST_F(ControlsTest, AButtonIsClickedOnlyWhenNothingIsInTheWay) {
    auto& button = At<Button>("Panel/Button");
    auto clicks = Record(button.onClick);
    const auto click = [&] { Do({To("Panel/Button"), press, release}); };
    click();
    EXPECT_EQ(controls.GetExtras().highlight.hovered, &button);
    // The pointer still rests on the button here, so the press lands on it and only the release is
    // elsewhere, which must not count as a click.
    Do({press, To(spot), release});

    At("Panel/Dialog").SetActive(true);
    click();
    At("Panel/Dialog").SetActive(false);
    At<Overlay>("Fade").blocksInput = true;
    click();
    At<Overlay>("Fade").blocksInput = false;
    // The table is one unit deep, so at z = 0.9 its front is at 0.4, between the eye and the panel
    // at 0.5.
    At("Table").SetPosition({0, 0.4f, 0.9f});
    click();
    EXPECT_THAT(clicks.Times(), SizeIs(1));
}

TEST_F(ControlsTest, ASliderFollowsADragBeyondItsEnd) {
    Do({To("Panel/Slider"), press});
    EXPECT_NEAR(At<Slider>("Panel/Slider").GetValue(), 0.5f, 0.01f);
    // The target is 0.5 to the right of the slider's centre and 0.3 above it, so the drag must go
    // on although the pointer has left the slider. Coming back after the release must not pull the
    // value down to 0.5 again.
    Do({To(Vec3(0.8f, 0.7f, 0.5f)), release, To("Panel/Slider")});
    EXPECT_EQ(At<Slider>("Panel/Slider").GetValue(), 1);
}

TEST_F(ControlsTest, AFocusedFieldHasTheKeyboardUntilEnter) {
    auto& field = At<InputField>("Panel/Field");
    bool sawEnter = false;
    // Asks for the key inside the callback, because the key press has to be visible to the scene
    // in the very frame in which editing ends.
    field.onEndEdit.Add(this, [&] { sawEnter = Use<Keys>().WentDown(KeyCode::Return); });
    // "lost" is typed before the field has the focus and must reach nothing. The emoji takes four
    // bytes in UTF-8 and é two, so one erase has to remove a whole character, not a byte, to leave
    // "Jé".
    Do({Gesture::Typing{"lost"}, To("Panel/Field"), press, release, Gesture::Typing{"Jé😀"}, Gesture::Erase{}});
    // G switches the gizmos when no field has the focus. Here it must not, and after Enter it
    // must.
    Tap(KeyCode::G);
    EXPECT_EQ(field.GetText(), "Jé");
    EXPECT_FALSE(controls.GetExtras().gizmos);

    Tap(KeyCode::Return);
    Tap(KeyCode::G);
    EXPECT_TRUE(sawEnter);
    EXPECT_TRUE(controls.GetExtras().gizmos);
}

TEST_F(ControlsTest, AToolHoversUntilTheButtonHoldsItsTipUnderThePointer) {
    const SceneObject& tip = At("Pen/Tip");
    auto clicks = Record(At<Button>("Panel/Button").onClick);
    // The first click takes up the pen. The second one, with the pen in hand, must still press the
    // button instead of putting the pen down.
    Do({To("Pen"), press, release, To("Panel/Button"), press, release, To(spot)});
    EXPECT_THAT(clicks.Times(), SizeIs(1));
    EXPECT_THAT(tip.Position(), IsNear(spot + kUp * 0.025f, 0.001f));

    const std::vector<Vec3> stroke{spot, spot + kRight * 0.05f, spot + kForward * 0.05f};
    std::vector<Vec3> touched;
    // The tip counts as touching below 0.001, far under its hovering height of 0.025. It is noted
    // once a frame, so exactly three entries mean one frame at each corner, and no contact on the
    // way back after the release.
    Do({press, To(stroke[1]), To(stroke[2]), release, To(stroke[1])}, [&] {
        if (tip.Position().y < 0.001f) touched.push_back(tip.Position());
    });
    EXPECT_THAT(touched, ElementsAre(IsNear(stroke[0], 0.001f), IsNear(stroke[1], 0.001f), IsNear(stroke[2], 0.001f)));

    Do({Gesture::RightClick{}});
    EXPECT_FALSE(At<Grabbable>("Pen").IsSelected());
}

TEST_F(ControlsTest, AThingIsSetDownAtThePointerByAClickOrAtTheEndOfADrag) {
    Do({To("Box"), press, release, To(spot)});
    EXPECT_TRUE(At<Grabbable>("Box").IsSelected());
    Do({press, release});
    // The box is a cube scaled to 0.1, so its centre rests half of that, 0.05, above the spot.
    EXPECT_THAT(At("Box").Position(), IsNear(spot + kUp * 0.05f, 0.003f));

    // Press, move and release in one go is a drag: the release sets the box down at `-spot`, and
    // the later move must leave it there.
    Do({To("Box"), press, To(-spot), release, To(spot)});
    EXPECT_FALSE(At<Grabbable>("Box").IsSelected());
    EXPECT_THAT(At("Box").Position(), IsNear(-spot + kUp * 0.05f, 0.003f));
}

TEST_F(ControlsTest, TheHandIsFreeAgainWhenWhatItHeldIsGone) {
    Do({To("Box"), press, release});
    // Destroyed while still in hand, with no release or right-click to tell the controls that the
    // hand is empty.
    At("Box").Destroy();
    Do({To("Pen")});
    Do({press, release});
    EXPECT_TRUE(At<Grabbable>("Pen").IsSelected());
}

TEST_F(ControlsTest, KeysTakeUpTheStylusAndSetItsPressure) {
    const StylusState& state = At<StylusHandler>("Stylus").CurrentState();
    Tap(KeyCode::T);
    // A digit sets the pressure in ninths: 9 gives 9/9 = 1, and 5 gives 5/9, shown as 56% in the
    // next test. It applies only while the left button is down, hence the 0 before the press.
    Tap(KeyCode::Digit9);
    Do({To(spot), Gesture::Key{KeyCode::B, true}});
    EXPECT_TRUE(state.backButton);
    EXPECT_EQ(state.tipPressure, 0);

    Do({press});
    EXPECT_EQ(state.tipPressure, 1);
    EXPECT_THAT(state.inkingPose.position, IsNear(spot, 0.001f));
    Tap(KeyCode::T);
    EXPECT_FALSE(state.isActive);
}

TEST_F(ControlsTest, TheLineSaysWhichInkTheStylusLaysDownAsTheBackButtonSwitchesIt) {
    using namespace ORV::Module1::Drawing;
    auto& pen = At("Stylus").AddComponent<SharpiePen>();
    At("Stylus").AddComponent<StylusInkToggle>([&](auto& it) {
        it.stylus = &At<StylusHandler>("Stylus");
        it.sharpiePen = &pen;
    });
    const auto hint = [&] { return controls.GetExtras().hint; };
    Tap(KeyCode::T);
    Tap(KeyCode::Digit5);
    Do({To(spot)});
    EXPECT_THAT(hint(), HasSubstr("now 56%, black ink"));
    // The toggle starts on black, so two taps of B go to silver and back.
    for (const char* ink : {"silver ink", "black ink"}) {
        Tap(KeyCode::B);
        EXPECT_THAT(hint(), HasSubstr(ink));
    }
    Tap(KeyCode::T);
    EXPECT_THAT(hint(), Not(HasSubstr(" ink")));
}

TEST_F(ControlsTest, TheLineSaysWhatTheNextClickOrKeyDoesWithWhatIsInHand) {
    // Strips the tags in angle brackets, so that the steps compare the words alone.
    const auto line = [&] { return Regex("<[^>]+>").ReplaceAll(controls.GetExtras().hint, ""); };
    const auto tapT = [&] { Tap(KeyCode::T); };
    const auto carried = [&] {
        if (At<StylusHandler>("Stylus").CurrentState().isActive) return std::string("Stylus");
        for (const char* name : {"Pen", "Box"})
            if (At<Grabbable>(name).IsSelected()) return std::string(name);
        return std::string("nothing");
    };
    // The steps build on each other: each starts with the pointer and the hand as the one before
    // left them, so adding or moving one changes what the later ones should show.
    const struct {
        std::function<void()> act;
        std::string inHand;
        std::string shows;
    } story[] = {
        {[&] {
             Do({To("Pen"), press, release, To("Panel/Button")});
         },
         "Pen", "Click to press  ·  Right-click to put it down"},
        {[&] { Do({To("Box")}); }, "Pen", "Put the Pen down first (Right-click) to pick up: Box"},
        {[&] { Do({To(spot)}), tapT(); }, "Pen",
         "Hold the left button to draw  ·  Right-click to put it down  ·  Wheel zooms  ·  T stylus once the Pen is "
         "down"},
        {[&] { Do({Gesture::RightClick{}}), tapT(), Do({To("Box")}); }, "Stylus",
         "Put the Stylus down first (Right-click) to pick up: Box"},
        {[&] {
             // The pointer is still on the box from the step before. With the stylus in hand, the
             // click must not pick the box up.
             Do({press, release});
         },
         "Stylus", "Put the Stylus down first (Right-click) to pick up: Box"},
        {[&] { Do({To("Panel/Button")}); }, "Stylus", "Click to press  ·  Right-click to put it down"},
        {[&] {
             Do({Gesture::RightClick{}, To("Box"), press, release}), tapT();
         },
         "Box", "Move it with the mouse  ·  Click to put it down  ·  T stylus once the Box is down"},
        {[&] {
             // The comma makes the overlay block before the click is sent, so the box has to stay
             // in hand.
             At<Overlay>("Fade").blocksInput = true, Do({press, release});
         },
         "Box", "The lesson is starting: clicks are taken once it has faded in"},
        {[&] {
             // Moves on to `-spot` after the click, because the box now stands under the pointer
             // and the line would speak of picking it up.
             At<Overlay>("Fade").blocksInput = false, Do({To(spot), press, release, To(-spot)});
         },
         "nothing",
         "Click to press or pick up  ·  Arrows look  ·  W A S D walk  ·  Wheel zooms  ·  R resets the view  ·  "
         "T stylus  ·  G gizmos"},
    };
    for (int step = 0; const auto& [act, inHand, shows] : story) {
        act();
        EXPECT_EQ(carried(), inHand) << "step " << step;
        EXPECT_EQ(line(), shows) << "step " << step;
        ++step;
    }
}

TEST_F(ControlsTest, WalkingStaysLevelZoomingKeepsToThePointerAndRResetsBoth) {
    const View home = View::Current();
    // The key stays down for the whole batch and comes up in the next. The eye looks 20 degrees
    // down, so a walk along its line of sight would sink and miss the level direction.
    Do({Gesture::Key{KeyCode::W, true}});
    Do({Gesture::Key{KeyCode::W, false}});
    EXPECT_THAT(Normalized(View::Current().eye.position - home.eye.position), IsNear(kForward));

    // Aimed only now, because walking has changed the view. The zoom must then keep this same
    // point within a pixel of where it was.
    const Gesture::Move aside = To(Vec3(0.2f, 0, 0.2f));
    Do({aside, Gesture::Wheel{3}});
    EXPECT_LT(View::Current().fieldOfView, home.fieldOfView * 0.7f);
    EXPECT_LT(glm::distance(To(Vec3(0.2f, 0, 0.2f)).pixel, aside.pixel), 1);

    Tap(KeyCode::R);
    EXPECT_THAT(View::Current().eye.position, IsNear(home.eye.position));
    EXPECT_EQ(View::Current().fieldOfView, home.fieldOfView);
}

} // namespace
} // namespace Tests
