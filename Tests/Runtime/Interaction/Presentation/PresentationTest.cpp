/*
 * Runs components that present a scene, such as captions, sounds, an arc, a flash and material
 * changes, and checks what is shown at chosen moments of the test clock. Some tests build the
 * components in code, while others load them from scene text and so cover property names and event
 * wiring too. The material tests share a changer with a mesh below it; the remote finds that
 * changer by object name and passes calls on to it.
 */
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Engine/Graphics/Sky.h"
#include "Runtime/Interaction/Presentation/ArcDrawer.h"
#include "Runtime/Interaction/Presentation/AudioClipPlayer.h"
#include "Runtime/Interaction/Presentation/AudioTextSync.h"
#include "Runtime/Interaction/Presentation/FlashColor.h"
#include "Runtime/Interaction/Presentation/MaterialChangerRemote.h"
#include "Runtime/Interaction/Presentation/PlayerEffectController.h"
#include "Runtime/Interaction/Presentation/SkyboxExposureModifier.h"
#include "Runtime/Interaction/Presentation/SoundTrack.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using PresentationTest = WorldTest;

std::shared_ptr<AudioClip> Clip(float seconds) { return std::make_shared<AudioClip>("", seconds); }

TEST_F(PresentationTest, CaptionsKeepPaceWithTheirClipsAndOnlyTheLatestIsCleared) {
    auto& narrator = Add<AudioTextSync>();
    narrator.audioSource = &Add<AudioSource>();
    narrator.textDisplay = &Add<TextDisplay>();
    narrator.audioClips = {Clip(1), Clip(5)};
    narrator.textForClips = {std::string(500, 'x'), "äbcde", "No clip"};
    const std::string& shown = narrator.textDisplay->text;

    narrator.PlayClipWithText();
    // The first clip is still playing, so this call does not move on to the second caption. Its
    // 500 characters in one second are one every 2 ms, so several must appear in a single step.
    narrator.PlayClipWithText();
    Advance(1.1f);
    EXPECT_EQ(shown.size(), 500);
    narrator.PlayClipWithText();
    EXPECT_EQ(shown, "ä");
    // Five characters over five seconds are one a second, the first at once, so three are out
    // after 2.5 seconds. The two bytes of ä must appear together.
    Advance(2.5f);
    EXPECT_EQ(shown, "äbc");
    Advance(6.4f);
    EXPECT_EQ(shown, "äbcde");
    Advance(0.2f);
    EXPECT_EQ(shown, "");

    narrator.PlayClipWithText();
    // The call before this one finds no clip for index 2 and warns; this one wraps round to the
    // first caption.
    narrator.PlayClipWithText();
    EXPECT_EQ(shown, "x");
    EXPECT_THAT(Warnings(), ElementsAre("Invalid index: 2. No audio clip and text displayed."));
}

TEST_F(PresentationTest, ClipsPlayByIndexOrOnceAndMusicFillsTheSilence) {
    auto& source = Add<AudioSource>();
    auto& player = Add<AudioClipPlayer>();
    auto& music = Add<SoundTrack>();
    player.audioSource = music.audio = &source;
    player.audioClips = {Clip(1), Clip(1)};
    player.startupClip = Clip(1);
    Step();
    EXPECT_EQ(source.clip, player.startupClip);
    player.PlayOnce(1);
    EXPECT_EQ(source.clip, player.audioClips[1]);
    player.PlayClip(0);
    // Index 1 has had its one play, so this call does nothing and clip 0 goes on, as the check
    // after 0.9 seconds confirms.
    player.PlayOnce(1);
    player.PlayClip(2);
    EXPECT_THAT(Warnings(), ElementsAre("Invalid index: 2. No audio clip played."));

    music.soundtrack = {Clip(1)};
    Advance(0.9f);
    EXPECT_EQ(source.clip, player.audioClips[0]);
    // The music clip lasts one second, so it must have been started again to be still playing
    // after three.
    Advance(3);
    EXPECT_EQ(source.clip, music.soundtrack[0]);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(PresentationTest, TheArcRisesNearItsStartAndStaysFiniteWithBadSettings) {
    auto& arc = Add<ArcDrawer>();
    arc.startTransform = &NewObject();
    arc.endTransform = &NewObject("End", {20, 0, 0});
    arc.lineRenderer = &Add<LineRenderer>();
    Step();
    ASSERT_EQ(arc.lineRenderer->points.size(), 51);
    // Point 25 is halfway through the 50 segments but lies at 20 * 0.5 * 0.5 = 5, not at 10, so
    // the points crowd towards the start.
    EXPECT_THAT(arc.lineRenderer->points[25], IsNear(Vec3(5, 0.5f, 0)));
    arc.heightCoef = 0;
    // Without height or segments the line must still have its two ends, with finite coordinates.
    arc.segments = 0;
    Step();
    EXPECT_THAT(arc.lineRenderer->points, ElementsAre(IsNear(Vec3()), IsNear(Vec3(20, 0, 0))));
}

TEST_F(PresentationTest, AFlashFadesUpAndDown) {
    auto& flash = Add<FlashColor>();
    flash.targetRenderer = &Add<MeshRenderer>();
    flash.Flash();
    // The waits add up to 0, 0.2, 0.5, 1.4 and 2.4 seconds. The flash rises in 0.5 seconds, so 0.2
    // / 0.5 = 0.4, and falls in 1.5, so 0.9 seconds past the peak it is at 1 - 0.9 / 1.5 = 0.4.
    for (auto [wait, level] : {std::pair{0.0f, 0.0f}, {0.2f, 0.4f}, {0.3f, 1.0f}, {0.9f, 0.4f}, {1.0f, 0.0f}}) {
        Advance(wait);
        for (const char* property : {"_Color", "_EmissionColor"})
            EXPECT_NEAR(flash.targetRenderer->GetMaterial()->GetColor(property).r, level, 0.02f);
    }
}

TEST_F(PresentationTest, TheSequenceTheMoverAndTheSkyRunFromASceneFile) {
    LoadScene(R"([{"name": "A"}, {"name": "B", "active": false},
        {"name": "Dart", "rotation": [0, 90, 0],
         "components": [{"type": "Mover", "direction": [0, 0, 5], "speed": 2, "duration": 1}]},
        {"name": "Show", "components": [{"type": "ObjectSequencer", "objectsToEnable": ["A", "B"]},
            {"type": "Sky", "material": {"floats": {"_Exposure": 9}}},
            {"type": "SkyboxExposureModifier", "increment": 0.5}]}])");
    Advance(0.5f);
    EXPECT_TRUE(!At("A").IsActive() && At("B").IsActive());
    // The direction's length of 5 does not count: a speed of 2 for half a second gives 1, along
    // the dart's own forward axis, which its heading turns onto x.
    EXPECT_THAT(At("Dart").Position(), IsNear(Vec3(1, 0, 0)));
    Advance(1);
    EXPECT_TRUE(At("A").IsActive() && !At("B").IsActive());
    EXPECT_EQ(FindObject("Dart"), nullptr);
    for (int i = 0; i < 3; ++i) At<SkyboxExposureModifier>("Show").ModifyExposure();
    // The exposure counts up from 0 and not from the material's 9, so three calls give 3 * 0.5 =
    // 1.5.
    EXPECT_EQ(At<Sky>("Show").material->GetFloat("_Exposure"), 1.5f);
}

TEST_F(PresentationTest, VolumesAnswerOnlyTheBodiesTheyWaitFor) {
    LoadScene(R"([{"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "MeshRenderer"},
            {"type": "MaterialTrigger", "meshRenderer": "Zone", "onMaterial": {"shader": "Unlit"}, "offMaterial": {}},
            {"type": "PlayerEffectController", "renderer": "Zone", "triggerName": "Crate", "delay": 0.5,
             "delayEvent": [{"target": "Zone", "call": "PlayerEffectController.PlayAnimationOnce"}]}]},
        {"name": "Student", "tag": "Player", "position": [5, 0, 0],
         "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true}]},
        {"name": "Crate", "position": [9, 0, 0],
         "components": [{"type": "SphereCollider"}, {"type": "Rigidbody", "isKinematic": true}]}])");
    auto& lamp = At<Renderer>("Zone");
    // The material trigger answers the student and the effect controller the crate. By the time
    // the crate arrives 0.8 seconds have passed, more than the 0.5 delay, so a lamp that is still
    // off shows that the student did not start it. The crate has waited 0.4 at its check and
    // passes 0.5 in the last Advance.
    for (auto [mover, x, shader] : {std::tuple{"Student", 0, "Unlit"}, {"Student", 5, "Lit"}, {"Crate", 0, "Lit"}}) {
        At(mover).SetPosition({x, 0, 0});
        Advance(0.4f);
        EXPECT_EQ(lamp.GetMaterial()->shader, shader);
        EXPECT_FALSE(lamp.IsEnabled());
    }
    Advance(0.2f);
    EXPECT_TRUE(lamp.IsEnabled());
}

class MaterialChangerTest : public WorldTest {
protected:
    MaterialChangerTest() {
        changer.targetMaterial = paint;
        mesh.materials = {bare, bare};
        // A line renderer is neither a mesh nor a skinned mesh, so it must stay out of the counts
        // and changes.
        changer.Object().AddComponent<LineRenderer>();
    }

    std::shared_ptr<Material> bare = std::make_shared<Material>();
    std::shared_ptr<Material> paint = std::make_shared<Material>();
    // The changer must be declared before the mesh, whose object is created as its child.
    ORV::MaterialChanger& changer = Add<ORV::MaterialChanger>();
    MeshRenderer& mesh = changer.Object().NewChild("Part").AddComponent<MeshRenderer>();
};

TEST_F(MaterialChangerTest, RestoringUndoesTheLastWholeChangeAndAllSingleOnes) {
    auto processed = Record(changer.onRenderersProcessed);
    changer.replaceAllMaterialSlots = false;
    changer.ChangeMaterialsOnSelf();
    changer.replaceAllMaterialSlots = true;
    changer.ChangeMaterialsOnSelf();
    EXPECT_THAT(mesh.materials, ElementsAre(paint, paint));
    changer.ChangeMaterialOnRenderer(&mesh, bare);
    changer.RestoreOriginalMaterials();
    // The first change painted one slot, and the second backed up paint and bare before painting
    // both. Restoring brings back that state and not the two bare slots from the start.
    EXPECT_THAT(mesh.materials, ElementsAre(paint, bare));
    EXPECT_FALSE(changer.HasBackedUpMaterials());
    EXPECT_THAT(processed.Values(), ElementsAre(1, 1, 1));
}

TEST_F(MaterialChangerTest, SkinnedMeshesCountAndEachLineNamesItsRenderersKind) {
    changer.Object().NewChild("Body").AddComponent<SkinnedMeshRenderer>();
    changer.logMaterialChanges = true;
    auto processed = Record(changer.onRenderersProcessed);
    EXPECT_EQ(changer.GetRendererCount(), 2);
    changer.ChangeMaterialsOnSelf();
    changer.ChangeMaterialOnRenderer(changer.GetComponent<LineRenderer>(), paint);
    EXPECT_THAT(processed.Values(), ElementsAre(2));
    EXPECT_THAT(Logged(), IsSupersetOf({"MaterialChanger: Changed materials on Part (MeshRenderer)",
                                        "MaterialChanger: Changed materials on Body (SkinnedMeshRenderer)"}));
    EXPECT_THAT(Warnings(), ElementsAre("MaterialChanger: Renderer on MaterialChanger is neither a mesh nor a skinned "
                                        "mesh renderer, skipping"));
}

TEST_F(MaterialChangerTest, TheRemoteFailsOnlyWithoutAChangerAndSucceedsWhateverTheChangerAnswers) {
    auto& remote = Add<ORV::MaterialChangerRemote>();
    auto succeeded = Record(remote.onRemoteChangeSuccess);
    auto failed = Record(remote.onRemoteChangeFailed);
    for (const char* name : {"", "Nobody", "Part"}) remote.SetTargetAndChangeMaterials(name);
    EXPECT_EQ(failed.Count(), 3);
    EXPECT_EQ(succeeded.Count(), 0);

    // Without a target object the changer refuses to change, and then has nothing to restore.
    remote.SetTargetAndChangeMaterials("MaterialChanger");
    remote.CallRestoreOriginalMaterials();
    // Success means that the call reached a changer, so both calls count although the changer
    // logged an error and a warning.
    EXPECT_EQ(succeeded.Count(), 2);
    EXPECT_THAT(Errors(), ElementsAre("MaterialChangerRemote: Target object name is empty!",
                                      "MaterialChangerRemote: No active object named 'Nobody' was found!",
                                      "MaterialChangerRemote: Object 'Part' has no MaterialChanger component!",
                                      "MaterialChanger: Target object is missing!"));
    EXPECT_THAT(Warnings(), ElementsAre("MaterialChanger: No backed up materials to restore!"));

    changer.targetGameObject = &mesh.Object();
    // The remote still targets the changer named in its last call.
    remote.CallChangeMaterials();
    EXPECT_THAT(mesh.materials, ElementsAre(paint, paint));
    remote.CallRestoreOriginalMaterials();
    EXPECT_THAT(mesh.materials, ElementsAre(bare, bare));
    EXPECT_EQ(succeeded.Count(), 4);
    EXPECT_EQ(failed.Count(), 3);
}

} // namespace
} // namespace Tests
