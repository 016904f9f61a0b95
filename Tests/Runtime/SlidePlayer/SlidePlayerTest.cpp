/*
 * Checks how the player times the words and sounds of its slides, moves its cursor through the
 * list and puts pictures on surfaces. The fixture connects one player to a text display and an
 * audio source, and `AddSlide` appends slides to it. Tests then advance the clock and compare the
 * shown text, the event times and the current index.
 */
#include "Runtime/SlidePlayer/SlidePlayer.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class SlidePlayerTest : public WorldTest {
protected:
    SlidePlayerTest() {
        player.dialogText = &display;
        player.audioSource = &Add<AudioSource>();
    }

    ORV::Slide& AddSlide(const std::string& text, float clipLength = 0) {
        // The list holds shared pointers, so the returned reference stays valid when later slides
        // make the list grow.
        ORV::Slide& slide = *player.slides.emplace_back(std::make_shared<ORV::Slide>());
        slide.assetName = slide.dialogText = text;
        if (clipLength > 0) slide.audioClip = std::make_shared<AudioClip>("", clipLength);
        return slide;
    }

    ORV::SlidePlayer& player = Add<ORV::SlidePlayer>();
    TextDisplay& display = Add<TextDisplay>();
};

TEST_F(SlidePlayerTest, WordsAppearOverTheLengthOfTheNarration) {
    // The double space makes an empty word between the two others, so three words share 6 seconds,
    // 2 for each. After 2.05 seconds the empty word adds only its space, after 4.1 "gloves"
    // follows, and after 6.15 the trailing space is gone.
    AddSlide("Wear  gloves", 6);
    auto started = Record(player.onAudioStart);
    auto ended = Record(player.onAudioEnd);
    player.PlayFromBeginning();
    EXPECT_EQ(display.text, "Wear ");
    for (const char* expected : {"Wear  ", "Wear  gloves ", "Wear  gloves"}) {
        Advance(2.05f);
        EXPECT_EQ(display.text, expected);
    }
    EXPECT_THAT(started.Times(), ElementsAre(0));
    EXPECT_THAT(ended.Times(), ElementsAre(FloatNear(6, 2 * kFrame)));
}

TEST_F(SlidePlayerTest, SlidesContinueByThemselvesUnlessSkippedOrStopped) {
    for (float clipLength : {1.0f, 0.7f, 0.0f, 1.0f, 2.0f, 1.0f}) AddSlide("Text", clipLength).autoContinue = true;
    auto ended = Record(player.onAudioEnd);
    player.PlayFromBeginning();
    Advance(7);
    // The slide without a clip lasts 5 seconds and ends like the others: 1, then 1 + 0.7 = 1.7,
    // then 1.7 + 5 = 6.7.
    EXPECT_THAT(ended.Times(), Pointwise(FloatNear(0.05f), {1.0f, 1.7f, 6.7f}));

    // At 7 seconds the fourth slide is cut off and the fifth begins. Neither the skipped slide nor
    // the stopped one may raise its end later, so the count stays at 3.
    player.PlayNextSlide();
    Advance(1.5f);
    player.StopPlayback();
    Advance(6);
    EXPECT_EQ(player.GetCurrentSlideIndex(), 4);
    EXPECT_EQ(ended.Count(), 3);
    EXPECT_EQ(display.text, "");
}

TEST_F(SlidePlayerTest, TheCursorFollowsTheShownSlideStepsOverGapsAndWrapsOnlyInALoop) {
    AddSlide("A");
    // An empty slot at index 1, which stepping in either direction has to pass over.
    player.slides.emplace_back();
    AddSlide("C");
    player.PlaySlideByName("C");
    // Names are matched by case, so this only warns and leaves the cursor on C. Without a loop the
    // next step stays there too, since C is the last slide.
    player.PlaySlideByName("a");
    player.PlayNextSlide();
    EXPECT_EQ(display.text, "C ");
    player.PlayPreviousSlide();
    player.PlayPreviousSlide();
    EXPECT_EQ(display.text, "A ");
    player.loop = true;
    player.PlayPreviousSlide();
    EXPECT_EQ(player.GetCurrentSlideIndex(), 2);
    EXPECT_THAT(Warnings(), ElementsAre("Slide with name 'a' not found."));
}

TEST_F(SlidePlayerTest, ThePictureGoesToTheSurfacesOwnSlotIfItHasOneAndStaysForASlideWithoutOne) {
    const auto shared = std::make_shared<Material>();
    // An entry without a texture is enough to show that the material has this slot, so the picture
    // must go there as well.
    shared->textures["_EmissionMap"] = nullptr;
    auto& surface = Add<MeshRenderer>();
    surface.materials = {shared, shared};
    auto& bare = Add<MeshRenderer>();
    player.displayMeshRenderers = {nullptr, &surface, &bare};
    player.materialIndex = 1;
    const auto picture = AddSlide("A").image = std::make_shared<Texture>("picture.png");
    AddSlide("B");
    player.PlayNextSlide();
    player.PlayNextSlide();
    EXPECT_EQ(surface.materials[1]->GetTexture("_BaseMap"), picture);
    EXPECT_EQ(surface.materials[1]->GetTexture("_EmissionMap"), picture);
    EXPECT_TRUE(surface.materials[1]->HasKeyword("_EMISSION"));
    // Both slots began with the same material; the player must change a copy, or every other user
    // of it would show the picture.
    EXPECT_EQ(shared->GetTexture("_BaseMap"), nullptr);
    // With index 0 the renderer without materials is still out of range, and it must be given
    // none.
    player.materialIndex = 0;
    player.PlaySlide(0);
    EXPECT_TRUE(bare.materials.empty());
}

} // namespace
} // namespace Tests
