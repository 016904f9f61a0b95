/*
 * Checks sphere overlaps and raycasts against boxes, spheres and flat meshes. Touched returns the
 * names of what a sphere overlaps, so most expectations read as lists of objects. The tests change
 * transforms and colliders between queries without stepping the world, which means that a query
 * has to bring itself up to date. Distances are chosen just inside and just outside a surface to
 * pin down the precision.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class PhysicsQueriesTest : public WorldTest {
protected:
    /// 15 cm square, at bench height.
    MeshCollider& AddFilm() {
        SceneObject& film = NewObject("Film", {0, 0.9f, 0.5f});
        film.SetLocalScale({0.15f, 1, 0.15f});
        film.AddComponent<MeshRenderer>().mesh = Mesh::Of(Mesh::Shape::Quad);
        return film.AddComponent<MeshCollider>();
    }

    static std::vector<std::string> Touched(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                            Triggers triggers = Triggers::Include) {
        // Room for three, which is also the most names that come back; the test of the buffer
        // limit relies on it.
        std::array<Collider*, 3> found{};
        // The count that the query returns sizes the list. It needs round brackets, since curly
        // ones can be read as a list of elements.
        std::vector<std::string> names(Use<Physics>().OverlapSphere(center, radius, found, layers, triggers));
        std::transform(found.begin(), found.begin() + CountOf(names), names.begin(), std::mem_fn(&Collider::Name));
        return names;
    }
};

TEST_F(PhysicsQueriesTest, ASphereTouchesEachShapeToATenthOfAMillimetre) {
    AddFilm();
    NewObject("Segment", {1, 1, 1}).AddComponent<SphereCollider>().radius = 0.003f;
    SceneObject& block = NewObject("Block", {2, 0, 0});
    // The centre one unit up lands at height 0.01. Turned by 90 degrees, the 0.02 side lies along
    // x, so the block spans x 1.99 to 2.01 and z -0.005 to 0.005; the negative scale must not turn
    // it inside out.
    block.SetLocalScale({0.01f, 0.01f, -0.02f});
    block.SetRotation(Euler({0, 90, 0}));
    block.AddComponent<BoxCollider>().center = {0, 1, 0};

    const std::tuple<std::string, Vec3, Vec3> surfaces[] = {
        {"Film", {0.03f, 0.9f, 0.52f}, kUp},    {"Film", {0, 0.9f, 0.5f}, -kUp},
        {"Film", {0.075f, 0.9f, 0.5f}, kRight}, {"Segment", Vec3(1) + 0.003f * Normalized(Vec3(1)), Vec3(1)},
        {"Block", {2.01f, 0.01f, 0}, kRight},   {"Block", {2.01f, 0.015f, 0.005f}, Vec3(1)},
    };
    for (const auto& [name, point, outwards] : surfaces) {
        EXPECT_THAT(Touched(point, 0.003f), ElementsAre(name));
        // The sphere's radius is 0.003, so a gap of 0.0029 still touches and one of 0.0031 does
        // not.
        EXPECT_THAT(Touched(point + Normalized(outwards) * 0.0029f, 0.003f), ElementsAre(name));
        EXPECT_THAT(Touched(point + Normalized(outwards) * 0.0031f, 0.003f), IsEmpty()) << name;
    }
}

TEST_F(PhysicsQueriesTest, QueriesSeeEveryChangeAtOnce) {
    SceneObject& parent = NewObject("Parent");
    auto& ball = parent.NewChild("Ball").AddComponent<SphereCollider>();
    EXPECT_THAT(Touched({3, 0, 0}, 0.1f), IsEmpty());
    parent.SetPosition({3, 0, 0});
    EXPECT_THAT(Touched({3, 0, 0}, 0.1f), SizeIs(1));
    ball.radius = 2;
    EXPECT_THAT(Touched({5, 0, 0}, 0.1f), SizeIs(1));
    // The largest scale counts for a sphere: radius 2 becomes 1 and reaches only x 4, yet it also
    // reaches height 1, where the y scale of 0.1 alone would give 0.2.
    parent.SetLocalScale({0.5f, 0.1f, 0.1f});
    EXPECT_THAT(Touched({5, 0, 0}, 0.1f), IsEmpty());
    EXPECT_THAT(Touched({3, 1, 0}, 0.1f), SizeIs(1));
    ball.SetEnabled(false);
    EXPECT_THAT(Touched({3, 0, 0}, 0.1f), IsEmpty());
}

TEST_F(PhysicsQueriesTest, LayersTriggersAndTheBufferLimitWhatIsFound) {
    for (const auto& [name, layer] : {std::pair{"Zone", 0}, {"A", 31}, {"B", 4}, {"C", 4}}) {
        SceneObject& object = NewObject(name);
        object.layer = layer;
        object.AddComponent<BoxCollider>().isTrigger = layer == 0;
    }
    // All four overlap the sphere, but the buffer ends after three, so C drops out; it appears
    // once the trigger is ignored.
    EXPECT_THAT(Touched({}, 1), ElementsAre("Zone", "A", "B"));
    EXPECT_THAT(Touched({}, 1, kAllLayers, Triggers::Ignore), ElementsAre("A", "B", "C"));
    EXPECT_THAT(Touched({}, 1, ~(1 << 4)), ElementsAre("Zone", "A"));
    // The mask 1 lets through only layer 0, which holds just the trigger, and a ray passes
    // triggers unless told to include them.
    EXPECT_FALSE(Use<Physics>().Raycast(kUp, -kUp, 5, 1));
    EXPECT_TRUE(Use<Physics>().Raycast(kUp, -kUp, 5, 1, Triggers::Include));
}

TEST_F(PhysicsQueriesTest, ARayReadsTheTextureCoordinateFromEitherSide) {
    MeshCollider& film = AddFilm();
    for (const Vec3& turn : {Vec3(), Vec3(180, 0, 0), Vec3(30, 40, 50)}) {
        film.Object().SetRotation(Euler(turn));
        for (const Vec2& uv : {Vec2(0.2f, 0.9f), Vec2(0.5f, 0.5f), Vec2(0.7f, 0.7f)}) {
            for (const Vec3& side : {film.Object().Up(), -film.Object().Up()}) {
                // The quad is one unit wide around its centre, so uv (0.2, 0.9) lies at local
                // (-0.3, 0, 0.4).
                const Vec3 point = film.Object().ToWorld({uv.x - 0.5f, 0, uv.y - 0.5f});
                // The direction is three units long on purpose: the distance must still come out
                // as 0.05 and not as a third of it.
                const auto hit = Use<Physics>().Raycast(point + side * 0.05f, -side * 3.0f, 0.1f);
                ASSERT_TRUE(hit);
                EXPECT_EQ(hit->collider, &film);
                EXPECT_THAT(Vec3(hit->uv, hit->distance), IsNear(Vec3(uv, 0.05f)));
                EXPECT_THAT(hit->point, IsNear(point));
                EXPECT_THAT(hit->normal, IsNear(side));
            }
        }
    }
}

TEST_F(PhysicsQueriesTest, ARayHitsTheNearestColliderThatItDoesNotStartIn) {
    NewObject("Ball", {0, 0, 4}).AddComponent<SphereCollider>();
    NewObject("Box", {0, 0, 2}).AddComponent<BoxCollider>();
    NewObject("Wall", {0, 0, 6}).AddComponent<BoxCollider>();
    // Each start after the first lies at the centre of a collider, which the ray has to ignore.
    // The next surface is 1.5 ahead every time, for example from 2 to the ball's near side at 3.5.
    for (const auto& [from, name] : {std::pair{0.0f, "Box"}, {2.0f, "Ball"}, {4.0f, "Wall"}}) {
        const auto hit = Use<Physics>().Raycast({0, 0, from}, kForward, INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Name(), name);
        EXPECT_FLOAT_EQ(hit->distance, 1.5f);
        EXPECT_THAT(hit->normal, IsNear(-kForward));
        EXPECT_FALSE(Use<Physics>().Raycast({0, 0, from}, kForward, 1.49f));
    }
    EXPECT_FALSE(Use<Physics>().Raycast({}, {}, 10));
}

} // namespace
} // namespace Tests
