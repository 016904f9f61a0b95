/*
 * Drives ring tracing from single segments up to whole tasks, by marking segments as touched
 * instead of moving a hand. The fixture loads two ring sequences, Black and Silver, that share one
 * surface and wait to be begun. Tracing the active ring completes it, which makes its controller
 * put up the next ring and raise the events that the bridge and the phase controller act on. The
 * next ring appears within the touching call, while fades, folds and the removal of a replaced
 * ring need frames to run.
 */
#include "Assets/_Module1/Scripts/Affordances/Module1ORVBridge.h"
#include "Assets/_Module1/Scripts/Affordances/Module1Step3Controller.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using namespace ORV::Module1::Affordances;
using namespace ORV::Module1::Drawing;

class TracingTest : public WorldTest {
protected:
    TracingTest() {
        content.Write("Ring.template.json", R"({"name": "Ring", "components": [{"type": "CircleAffordance"}]})");
        content.Write("Rings.template.json", R"({"name": "Rings", "components": [{"type": "TemplateController",
            "playOnStart": false, "affordancePrefab": "Ring.template.json", "sequence": {"steps": [
              {"label": "small", "radiusMeters": 0.02}, {"label": "large", "radiusMeters": 0.05}]}}]})");
        // An instance's TemplateController entry adds targetSurface to the settings from
        // Rings.template.json rather than replacing them, so both objects keep the two steps. Film
        // is turned 90 degrees about z, so its up axis points along -x.
        LoadScene(R"([
          {"name": "Film", "position": [0, 1, 0], "rotation": [0, 0, 90], "components": [{"type": "DrawableSurface"}]},
          {"name": "Anchor", "position": [-0.05, 1.2, 0.1], "rotation": [10, 20, 30]},
          {"name": "Black", "from": "Rings.template.json",
           "components": [{"type": "TemplateController", "targetSurface": "Film"}]},
          {"name": "Silver", "from": "Rings.template.json",
           "components": [{"type": "TemplateController", "targetSurface": "Film"}]}])");
        Black().onStepStarted.Add(this, [this](int step) { story.push_back(Format("start {0}", step)); });
        Black().onStepCompleted.Add(this, [this](int step) { story.push_back(Format("done {0}", step)); });
        Black().onSequenceComplete.Add(this, [this] { story.emplace_back("end"); });
    }

    TemplateController& Black() { return At<TemplateController>("Black"); }
    TemplateController& Silver() { return At<TemplateController>("Silver"); }

    static std::vector<AffordanceSegment*> SegmentsOf(const CircleAffordance* ring) {
        return ring->Object().GetComponentsInChildren<AffordanceSegment>();
    }

    // A default ring has 24 segments. Where a ring has fewer than `count`, at() throws instead of
    // reading past the vector.
    static void Touch(const std::vector<AffordanceSegment*>& segments, int count = 24) {
        for (int i = 0; i < count; ++i) segments.at(i)->MarkTouched();
    }

    // Looks the active ring up afresh for each pass. No frame runs between passes, so the next
    // ring has to be active before Touch returns.
    static void Trace(const TemplateController& rings, int count = 1) {
        for (int i = 0; i < count; ++i) Touch(SegmentsOf(Ref(rings.ActiveAffordance()).operator->()));
    }

    std::vector<std::string> story;
};

TEST_F(TracingTest, ARingCompletesAtItsThresholdThenFadesAway) {
    const Ref ring = &Add<CircleAffordance>([](CircleAffordance& it) { it.destroyOnComplete = true; });
    auto completed = Record(ring->onComplete);
    // Segments start on +x and are spread evenly: number 6 of 24 sits at 90 degrees, a full radius
    // along z.
    EXPECT_THAT(At("CircleAffordance/Seg_06").Position(), IsNear(Vec3(0, 0, 0.0254f)));
    Touch(SegmentsOf(ring), 12);
    EXPECT_FLOAT_EQ(ring->ringRenderer->startColor.r, 0.5f);
    // These 20 include the 12 touched before, which count once. 20 of 24 (0.833) is short of the
    // threshold and 21 (0.875) reaches it, so the last three touches of the next pass change
    // nothing.
    Touch(SegmentsOf(ring), 20);
    EXPECT_EQ(completed.Count(), 0);
    Touch(SegmentsOf(ring));
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_EQ(ring->TouchedCount(), 21);

    Advance(0.3f);
    EXPECT_NEAR(ring->ringRenderer->endColor.a, 0.5f, 0.02f);
    Advance(0.35f);
    EXPECT_FALSE(ring);
}

TEST_F(TracingTest, ARebuildReopensARingAndItsOldSegmentsNeverCount) {
    auto& ring = Add<CircleAffordance>();
    const auto old = SegmentsOf(&ring);
    Touch(old, 21);
    ring.Configure(0.05f);
    Touch(old);
    EXPECT_EQ(ring.TouchedCount(), 0);
    EXPECT_FALSE(ring.IsComplete());
    EXPECT_THAT(SegmentsOf(&ring).front()->Object().Position(), IsNear(Vec3(0.05f, 0, 0)));
}

TEST_F(TracingTest, ARingSaysSoWhenItCutsACountToItsCap) {
    auto& ring = Add<CircleAffordance>([](CircleAffordance& it) {
        it.segmentCount = 4097;
        it.ringResolution = 4096;
    });
    EXPECT_EQ(SegmentsOf(&ring).size(), 4096u);
    EXPECT_EQ(ring.ringRenderer->points.size(), 4096u);
    EXPECT_THAT(Warnings(),
                ElementsAre("[CircleAffordance] segmentCount of 4097 on 'CircleAffordance' is above the cap "
                            "of 4096; the ring uses 4096."));
}

TEST_F(TracingTest, InAWorldThatIsNearlyFullARingMakesTheSegmentsThatFitAndStillCompletes) {
    const Occupancy& held = World::Current().occupancy;
    SceneObject& filler = NewObject("Filler");
    while (held.Objects() < Occupancy::kMostObjects - 10) filler.NewChild("Slat");
    auto& ring = Add<CircleAffordance>(); // Its object, its line's and eight segments fit.
    EXPECT_EQ(held.Objects(), Occupancy::kMostObjects);
    EXPECT_THAT(SegmentsOf(&ring), SizeIs(8));
    // Of the 24 segments wanted 16 do not fit, yet a single error stands for them.
    EXPECT_THAT(Errors(), ElementsAre("Making 'Seg_08' in 'CircleAffordance' would make the world hold more than "
                                      "1000000 objects at once: it and every other new object are refused until "
                                      "there is room"));
    // The threshold is a share of the 8 segments made, not of the 24 asked for: 7 of 8 is 0.875,
    // the same as 21 of 24.
    Touch(SegmentsOf(&ring), 7);
    EXPECT_TRUE(ring.IsComplete());
}

TEST_F(TracingTest, ARingLiesOnTheSurfaceUnderItsAnchorOrAtWhicheverThereIs) {
    const auto placed = [&] { return Black().ActiveAffordance()->Object().GetPose(); };
    Black().perStepAnchors = {&At("Anchor")};
    Black().BeginSequence();
    // The anchor is dropped onto the film's plane, x = 0, and lifted 2 mm along the film's up
    // axis: (-0.05, 1.2, 0.1) becomes (-0.002, 1.2, 0.1). The rotation is the film's, not the
    // anchor's.
    EXPECT_THAT(placed(), FieldsAre(IsNear(Vec3(-0.002f, 1.2f, 0.1f)), IsNear(At("Film").Rotation())));
    Trace(Black());
    // Step 1 has no anchor, so its ring falls back to the film's own position, (0, 1, 0), with the
    // same lift.
    EXPECT_THAT(At("Affordance_large").Position(), IsNear(Vec3(-0.002f, 1, 0)));

    Black().targetSurface = nullptr;
    Black().BeginSequence();
    EXPECT_THAT(placed(), FieldsAre(IsNear(At("Anchor").Position()), IsNear(At("Anchor").Rotation())));
    Trace(Black());
    Black().affordancePrefab = nullptr;
    Black().BeginSequence();
    EXPECT_THAT(Errors(), ElementsAre("[TemplateController] Step 1 has no anchor and no targetSurface on 'Black'.",
                                      "[TemplateController] Missing affordancePrefab on 'Black'."));
}

TEST_F(TracingTest, BeginningAgainRemovesTheOldRingAndSkipsNothing) {
    Black().BeginSequence();
    const Ref old = Black().ActiveAffordance();
    const auto oldSegments = SegmentsOf(old);
    Black().BeginSequence();
    // Touching the replaced ring must not finish step 0, so the story has no "done 0" between its
    // two starts.
    Touch(oldSegments);
    Step();
    EXPECT_FALSE(old);
    Trace(Black(), 2);
    EXPECT_THAT(story, ElementsAre("start 0", "start 0", "done 0", "start 1", "done 1", "end"));
    EXPECT_EQ(Black().CurrentStep(), 2);
}

TEST_F(TracingTest, TheBridgeBeginsTheRingsAtEachAttemptAndPassesTheTaskAtTheirEnd) {
    auto& task = Add<ORV::ORVTask>([](ORV::ORVTask& it) { it.maxRetryAttempts = 3; });
    Add<Module1ORVBridge>([&](Module1ORVBridge& it) {
        it.silverTask = &task;
        it.silverController = &Silver();
    });
    task.StartTask();
    Trace(Silver());
    // The failure leads to another attempt, which begins the rings again at step 0. The second
    // trace therefore completes the small ring once more; had the sequence simply gone on, it
    // would have completed the task.
    task.SignalFail("smudged");
    Trace(Silver());
    EXPECT_FALSE(task.IsCompleted());
    Trace(Silver());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_THAT(Logged(),
                IsSupersetOf({"[Module1ORVBridge] Silver task started: beginning silver sequence.",
                              "[Module1ORVBridge] Silver sequence complete → signaling pass on Silver task."}));
}

TEST_F(TracingTest, ThePhaseControllerFoldsAndTurnsThePensSilverBetweenTheSequences) {
    auto& pen = Add<SharpiePen>();
    auto& film = Add<PlasticFilmFold>([&](PlasticFilmFold& it) { it.topHalf = &NewObject(); });
    auto& phases = Add<Module1Step3Controller>([&](Module1Step3Controller& it) {
        it.blackPhase = &Black();
        it.silverPhase = &Silver();
        it.plasticFold = &film;
        it.sharpiePens = {nullptr, &pen};
    });
    auto folded = Record(film.onFoldComplete);
    auto silverStarted = Record(phases.onSilverPhaseStarted);
    // Two seconds outlast the 1.6 s from the end of the black rings to the silver start. The
    // second run shows that a repeated end sets off neither another fold nor another silver start:
    // each list of times below holds one entry.
    for (int run = 0; run < 2; ++run) {
        Black().BeginSequence();
        Trace(Black(), 2);
        Advance(2);
    }
    EXPECT_THAT(folded.Times(), ElementsAre(FloatNear(1.2f, 3 * kFrame)));
    EXPECT_THAT(silverStarted.Times(), ElementsAre(FloatNear(1.6f, 4 * kFrame)));
    EXPECT_EQ(pen.Ink(), InkColor::Silver);
    Trace(Silver(), 2);
    EXPECT_EQ(phases.CurrentPhase(), Module1Step3Controller::Phase::Done);
}

} // namespace
} // namespace Tests
