/*
 * Pins down the conventions of the rotation helpers, their results for degenerate input, and how
 * rounding treats halves and extremes.
 */
#include "Engine/Core/Math.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

TEST(Math, EulerAnglesApplyAboutZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp));
    // About Z right turns to up, about X up turns to forward, and about Y forward turns back to
    // right. Any other order ends elsewhere.
    EXPECT_THAT(Euler({90, 90, 90}) * kRight, IsNear(kRight));
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 0, 181), Vec3(90, 45, 0)})
        EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles, 0.05f));
}

TEST(Math, RotationsBetweenDirectionsAreDefinedForEveryPair) {
    for (const Vec3& direction : {kForward, -kForward, kUp, -kUp, Normalized({1, 2, 3})}) {
        EXPECT_THAT(LookRotation(direction * 5.0f) * kForward, IsNear(direction));
        EXPECT_THAT(FromToRotation(kUp, direction) * kUp, IsNear(direction));
    }
    EXPECT_THAT(LookRotation(kRight, kForward) * kUp, IsNear(kForward));
    // A zero vector gives no direction to turn to, so the answer is the identity and not a
    // rotation full of NaN.
    EXPECT_THAT(LookRotation({}), IsNear(Quat{}));
    EXPECT_THAT(FromToRotation({}, kUp), IsNear(Quat{}));
}

TEST(Math, TurningTakesTheShorterArcAndNeverOvershoots) {
    // From 350 to 30 degrees the short way is 40 through 0, so a step of 20 ends at 10.
    EXPECT_THAT(RotateTowards(Euler({0, 350, 0}), Euler({0, 30, 0}), 20), IsNear(Euler({0, 10, 0})));
    EXPECT_THAT(RotateTowards({}, Euler({0, 30, 0}), 500), IsNear(Euler({0, 30, 0})));
    EXPECT_THAT(Lerp(Euler({0, 350, 0}), Euler({0, 10, 0}), 0.5f), IsNear(Quat{}));
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e30f, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded);
}

} // namespace
} // namespace Tests
