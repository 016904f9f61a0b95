/*
 * Builds keyboards from key templates and checks the result by geometry, labels and counts. Key
 * definitions are first tested alone, by parsing; the other tests let a builder lay out keys in
 * three layouts, of which just the alphabetic one is shown at first. Searches for keys and their
 * parts therefore include inactive objects. Positions and sizes are compared through the world
 * bounds of each key's renderer.
 */
#include "Runtime/Keyboard/ORVKeyboardBuilder.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/UI/Button.h"
#include "Tests/Runtime/Keyboard/KeyTemplates.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV;
using KeyType = ORVKeyboardKey::KeyType;
using Width = KeyDefinition::Width;

class ORVKeyboardBuilderTest : public WorldTest {
protected:
    ORVKeyboardBuilder& LoadBuilder() {
        CopyKeyTemplates(content);
        LoadScene(R"([{"name": "Board", "components": [{"type": "ORVKeyboardBuilder",
            "regularKeyTemplate": "Keys/Key.template.json", "wideKeyTemplate": "Keys/WideKey.template.json",
            "spacebarTemplate": "Keys/SpaceBar.template.json"}]}])");
        return At<ORVKeyboardBuilder>("Board");
    }

    int CountKeys() { return CountOf(FindAll<ORVKeyboardKey>(Include::Inactive)); }
};

Bounds CapOf(const SceneObject& key) { return key.GetComponentInChildren<Renderer>(Include::Inactive)->WorldBounds(); }

TEST_F(ORVKeyboardBuilderTest, DefinitionsAreReadByTheirGrammar) {
    // The columns are text, type, value, shifted value, label, width and object name. A bar
    // separates the plain value from the shifted one, and a third part is dropped; a colon
    // introduces the width unless it is a character itself. A width of 1 gives a regular key, 1.5
    // and 2.25 a wide one, and one that is not a number falls back with a warning.
    const std::tuple<const char*, KeyType, const char*, const char*, const char*, Width, const char*> cases[] = {
        {"q|Q|x", KeyType::Character, "q", "Q", "q", Width::Regular, "Key_q"},
        {"bslash", KeyType::Character, "\\", "|", "\\", Width::Regular, "Key_Backslash"},
        {"|", KeyType::Character, "|", "", "|", Width::Regular, "Key_Pipe"},
        {"/|?:1", KeyType::Character, "/", "?", "/", Width::Regular, "Key_Slash"},
        {":", KeyType::Character, ":", "", ":", Width::Regular, "Key_:"},
        {";|:", KeyType::Character, ";", ":", ";", Width::Regular, "Key_;"},
        {"SPACE", KeyType::Space, " ", "", "Space", Width::SpaceBar, "Key_Space"},
        {"123:1.5", KeyType::LayoutSwitch, "layout_numeric", "", "123", Width::Wide, "Key_layout_numeric"},
        {"Shift:2.25:x", KeyType::Shift, "Shift", "", "⇧", Width::Wide, "Key_Shift"},
        {"enter:big", KeyType::Enter, "enter", "", "↵", Width::Regular, "Key_enter"},
    };
    for (const auto& expected : cases) {
        const KeyDefinition key = KeyDefinition::Parse(std::get<0>(expected));
        EXPECT_EQ(std::tuple(key.text, key.type, key.value, key.shiftedValue, key.label, key.width, key.ObjectName()),
                  expected);
    }
    EXPECT_THAT(Warnings(), ElementsAre("Could not parse width multiplier 'big' for key 'enter:big', using default"));
}

TEST_F(ORVKeyboardBuilderTest, TheLobbysKeysLieInCentredRowsWithoutOverlapAndArePressedExactlyOnTheirCaps) {
    LoadBuilder();
    Step();
    EXPECT_THAT(Logged(), Contains("Keyboard build complete! Created 119 keys total."));
    EXPECT_THAT(Warnings(), IsEmpty());

    for (auto [name, count] : {std::pair{"AlphabeticLayout", 57}, {"NumericLayout", 15}, {"SymbolsLayout", 47}}) {
        const SceneObject& layout = *At("Board").FindChild(name);
        EXPECT_EQ(layout.IsActive(), count == 57);
        const std::vector<SceneObject*> keys = layout.Children();
        ASSERT_EQ(CountOf(keys), count);

        for (const SceneObject* key : keys) {
            const Bounds cap = CapOf(*key);
            const Button& button = *key->GetComponentInChildren<Button>(Include::Inactive);
            EXPECT_THAT(Vec3(button.size, cap.size.z), IsNear(cap.size));
            // The button lies 1 mm in front of the cap's face, at half the cap's depth from its
            // centre.
            EXPECT_THAT(button.Object().Position(), IsNear(cap.center - kForward * (cap.size.z / 2 + 0.001f)));
            for (const SceneObject* other : keys) {
                // Free space on each axis: the distance of the centres less half of both sizes.
                // Two caps 0.05 wide with centres 0.06 apart leave 0.01. A gap on one axis is
                // enough to rule out overlap, and 0.0099 leaves room for rounding.
                const Vec3 gap = glm::abs(CapOf(*other).center - cap.center) - (CapOf(*other).size + cap.size) / 2.0f;
                EXPECT_TRUE(other == key || std::max(gap.x, gap.y) > 0.0099f) << key->Path() << " " << other->name;
            }
        }
    }
    EXPECT_THAT(At("Board/AlphabeticLayout/Key_1").Position(), IsNear(Vec3(-0.4f, 0, 0)));
    EXPECT_THAT(CapOf(At("Board/AlphabeticLayout/Key_Space")).center, IsNear(Vec3(0, -0.24f, 0.005f)));
}

TEST_F(ORVKeyboardBuilderTest, ARebuildReplacesTheKeysAndLabelsTheHiddenOnesToo) {
    auto& builder = LoadBuilder();
    Step();
    builder.includeNumbers = false;
    builder.fontSize = 18;
    builder.BuildKeyboard();
    Step();
    // Without numbers the alphabetic layout has 44 keys instead of 57, and the row with the tab
    // key becomes the top one, at height 0.
    EXPECT_EQ(CountKeys(), 44 + 15 + 47);
    EXPECT_EQ(CountOf(builder.keyboard->keyboardKeys), CountKeys());
    EXPECT_EQ(At("Board/AlphabeticLayout/Key_\t").LocalPosition().y, 0);
    const TextDisplay& label = *At<ORVKeyboardKey>("Board/NumericLayout/Key_clear").keyLabel;
    EXPECT_EQ(label.text, "Clear");
    EXPECT_EQ(label.fontSize, 18);

    builder.clearExisting = false;
    // Nothing is cleared this time, so a second set of 106 keys joins the first.
    builder.BuildKeyboard();
    EXPECT_EQ(CountKeys(), 2 * 106);
    FindNamed(builder.GetType().commands, "Clear All Keys")->Call(WholeOf(builder));
    EXPECT_EQ(CountKeys(), 0);
}

TEST_F(ORVKeyboardBuilderTest, AnUnfitTemplateStopsTheBuildBeforeAnythingIsCleared) {
    auto& builder = LoadBuilder();
    Step();
    // Gives the builder's own object a key, so that lacking one cannot be why it is refused as a
    // template. This is the one key added to the 119 below.
    builder.Object().AddComponent<ORVKeyboardKey>();
    // The cast gives the list a single element type, which a bare nullptr would not.
    for (SceneObject* unfit : {static_cast<SceneObject*>(nullptr), &NewObject("Keyless"), &builder.Object()}) {
        ClearLog();
        builder.spacebarTemplate = unfit;
        builder.BuildKeyboard();
        Step();
        EXPECT_THAT(Logged(), ElementsAre(StartsWith("Spacebar template ")));
        EXPECT_EQ(CountKeys(), 119 + 1);
    }
}

TEST_F(ORVKeyboardBuilderTest, ATemplateWithoutARendererIsMeasuredByItsScale) {
    auto& builder = Add<ORVKeyboardBuilder>();
    SceneObject& bare = Add<ORVKeyboardKey>().Object();
    builder.regularKeyTemplate = builder.wideKeyTemplate = builder.spacebarTemplate = &bare;
    // The pitch is the key's size plus 0.01 of spacing, so 0.2 gives 0.21. A scale of 0 falls back
    // to a size of 0.05, giving 0.06. Key_5 lies one column to the right of Key_7 and one row
    // below it.
    for (auto [scale, pitch] : {std::pair{0.2f, 0.21f}, {0.0f, 0.06f}}) {
        bare.SetLocalScale(Vec3(scale));
        Step();
        builder.BuildKeyboard();
        Step();
        const auto placeOf = [&](const char* key) { return builder.numericContainer->FindChild(key)->LocalPosition(); };
        EXPECT_THAT(placeOf("Key_5") - placeOf("Key_7"), IsNear(Vec3(pitch, -pitch, 0)));
    }
}

} // namespace
} // namespace Tests
