/*
 * Exercises the swing of a film's top half about its fold axis, with the collider swap and the
 * events that mark its end. The scene leaves topHalf unset, so the component has to find the child
 * PlasticFilm_TopHalf by itself. A request changes the colliders at once, while the swing is
 * spread over the frames that follow unless its duration is zero.
 */
#include "Assets/_Module1/Scripts/Drawing/PlasticFilmFold.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::Module1::Drawing::PlasticFilmFold;

class PlasticFilmFoldTest : public WorldTest {
protected:
    PlasticFilmFoldTest() {
        LoadScene(R"([{"name": "Film", "components": [{"type": "BoxCollider"}, {"type": "PlasticFilmFold",
            "foldAxisLocal": [-1, 0, 0], "openStateCollider": "Film", "closedStateCollider": "Film/PlasticFilm_TopHalf"}],
          "children": [{"name": "PlasticFilm_TopHalf", "rotation": [0, 30, 0], "components": [{"type": "BoxCollider"}]}]}])");
    }

    PlasticFilmFold& Film() { return At<PlasticFilmFold>("Film"); }
    SceneObject& Top() { return *Film().topHalf; }
};

TEST_F(PlasticFilmFoldTest, ItSwingsOverTheTopBothWaysAndSwapsTheCollidersAtOnce) {
    Step();
    EXPECT_FALSE(Film().closedStateCollider->IsEnabled());
    for (const bool fold : {true, false}) {
        auto finished = Record(fold ? Film().onFoldComplete : Film().onUnfoldComplete);
        Film().ToggleFold();
        EXPECT_EQ(Film().closedStateCollider->IsEnabled(), fold);
        EXPECT_EQ(Film().openStateCollider->IsEnabled(), !fold);
        // About half of the 0.6 s swing: the top half stands at 90 degrees, so its forward axis
        // points up. A swing under the film would point it down.
        Step(26);
        EXPECT_THAT(Top().Forward(), IsNear(kUp, 0.01f));
        Advance(1);
        // The child starts turned 30 degrees about y, and folding has to keep that turn.
        EXPECT_THAT(Top().Rotation(), IsNear(Euler({fold ? 180 : 0, 30, 0})));
        EXPECT_THAT(finished.Times(), ElementsAre(FloatNear(0.6f, 2 * kFrame)));
    }
}

TEST_F(PlasticFilmFoldTest, ANewRequestCancelsTheOldAndWithoutADurationEndsWithinTheCall) {
    auto folds = Record(Film().onFoldComplete);
    auto unfolds = Record(Film().onUnfoldComplete);
    Film().Fold();
    Advance(0.3f);
    // With no duration, Unfold finishes before it returns. The second that follows would let the
    // cancelled fold report its end if it were still running.
    Film().foldDuration = 0;
    Film().Unfold();
    EXPECT_EQ(unfolds.Count(), 1);
    Advance(1);
    EXPECT_EQ(folds.Count(), 0);
    EXPECT_THAT(Top().Up(), IsNear(kUp));
}

TEST_F(PlasticFilmFoldTest, OnlyARequestLogsTheColliderState) {
    Step();
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("Collider state"))));
    Film().Fold();
    EXPECT_THAT(Logged(), Contains("[PlasticFilmFold] Collider state: folded=True, open='Film'=False, "
                                   "closed='PlasticFilm_TopHalf'=True"));
}

TEST_F(PlasticFilmFoldTest, WithoutATopHalfItRefusesToFold) {
    Film().topHalf = nullptr;
    Film().Fold();
    EXPECT_FALSE(Film().IsFolded());
    EXPECT_THAT(Warnings(), ElementsAre("[PlasticFilmFold] No topHalf assigned on 'Film'."));
}

} // namespace
} // namespace Tests
