/*
 * Runs the physics simulation on small scenes and checks motion, notices to listeners,
 * repeatability and limits. AddBox builds a box collider, AddTable and AddCube build on it, and a
 * cube gets its rigidbody last. Witness records the notices that its object hears and can run a
 * reaction from inside one, which is how the tests change the world in the middle of a step.
 * Positions are compared with tolerances, except where exact repetition is the point.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/Internal/Simulation.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

/// Writes down what it hears, a run of equal notices as one.
struct Witness final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { Hear("enter ", other); }
    void OnTriggerStay(Collider& other) override { Hear("stay ", other); }
    void OnTriggerExit(Collider& other) override { Hear("exit ", other); }
    void OnCollisionEnter(Collider& other) override { Hear("hit ", other); }
    void OnCollisionStay(Collider& other) override { Hear("rest ", other); }
    void OnCollisionExit(Collider& other) override { Hear("leave ", other); }

    void Hear(const std::string& what, Collider& other) {
        // Only neighbouring repeats are folded, so many stays count as one, but an enter that
        // comes again after an exit is written again.
        if (heard.empty() || heard.back() != what + other.Name()) heard.push_back(what + other.Name());
        // The reaction runs for folded notices too, and last, because it may remove the other
        // object whose name was just read.
        if (react) react(other);
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> react;
};

class BodiesTest : public WorldTest {
protected:
    SceneObject& AddBox(std::string name, Vec3 position, Vec3 size, bool isTrigger = false) {
        auto& box = NewObject(std::move(name), position).AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        return box.Object();
    }

    /// Its top is at height 0.
    SceneObject& AddTable() { return AddBox("Table", {0, -0.01f, 0}, {2, 0.02f, 2}); }

    Rigidbody& AddCube(Vec3 position) { return AddBox("Cube", position, Vec3(0.1f)).AddComponent<Rigidbody>(); }
};

TEST_F(BodiesTest, ABodyFallsThroughATriggerAndComesToRestWithBothSidesTold) {
    auto& table = AddTable().AddComponent<Witness>();
    auto& zone = AddBox("Zone", {0, 0.6f, 0}, Vec3(0.2f), true).AddComponent<Witness>();
    auto& cube = AddCube({0, 1, 0}).Object().AddComponent<Witness>();
    Advance(0.21f);
    // After 0.2 s of free fall the speed is about 1.96 m/s; the trigger, which starts at height
    // 0.7, has not been reached yet.
    EXPECT_NEAR(cube.GetComponent<Rigidbody>()->velocity.y, -9.81f * 0.2f, 0.01f);
    Advance(4);
    EXPECT_THAT(cube.Object().Position(), IsNear(Vec3(0, 0.05f, 0), 0.002f));

    // Taking the table away ends the contact without the cube having moved, so both sides have to
    // be told that it left.
    table.Object().SetPosition({5, 0, 0});
    Advance(0.5f);
    EXPECT_LT(cube.Object().Position().y, -1);
    EXPECT_THAT(cube.heard,
                ElementsAre("enter Zone", "stay Zone", "exit Zone", "hit Table", "rest Table", "leave Table"));
    EXPECT_THAT(zone.heard, ElementsAre("enter Cube", "stay Cube", "exit Cube"));
    EXPECT_THAT(table.heard, ElementsAre("hit Cube", "rest Cube", "leave Cube"));
}

TEST_F(BodiesTest, SmallThingsDroppedOnAThinTableStayOnIt) {
    AddTable();
    // Each thing should rest at half its thickness: the barrel lying on its side at 0.006, the
    // cloth at 0.002 and the bead at its radius of 0.003. The bead lands at about 6 m/s and would
    // cross the 0.02 m table in some 3 ms, so testing only its place at each step could miss the
    // table.
    LoadScene(R"([
      {"name": "Pen", "position": [0, 1.5, 0], "rotation": [70, 20, 0], "components": [{"type": "Rigidbody"}],
       "children": [{"name": "Barrel", "position": [0, 0.07, 0], "scale": [0.012, 0.14, 0.012],
                     "components": [{"type": "MeshCollider", "mesh": "Cylinder"}]}]},
      {"name": "Cloth", "position": [0.5, 1, 0], "rotation": [10, 0, 5],
       "components": [{"type": "Rigidbody"}, {"type": "BoxCollider", "size": [0.15, 0.004, 0.15]}]},
      {"name": "Bead", "position": [-0.5, 2, 0],
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.003}]}])");
    Advance(3);
    EXPECT_NEAR(At("Pen/Barrel").Position().y, 0.006f, 0.001f);
    EXPECT_NEAR(At("Cloth").Position().y, 0.002f, 0.001f);
    EXPECT_NEAR(At("Bead").Position().y, 0.003f, 0.001f);
}

TEST_F(BodiesTest, OnlyAColliderWithABodyAboveItSetsOffATriggerAndTheBodyHearsOfIt) {
    // Everything overlaps at the origin, but the grip and the wall have no body and the tool has a
    // body without a collider, so nothing is to be heard.
    auto& zone = AddBox("Zone", {}, Vec3(1), true).AddComponent<Witness>();
    SceneObject& grip = AddBox("Grip", {}, Vec3(0.1f));
    AddBox("Wall", {}, Vec3(0.1f));
    auto& tool = NewObject("Tool").AddComponent<Witness>();
    tool.Object().AddComponent<Rigidbody>().isKinematic = true;
    Advance(0.1f);
    EXPECT_THAT(zone.heard, IsEmpty());

    grip.SetParent(&tool.Object());
    Advance(0.1f);
    // The zone ends at 0.5 and the grip reaches 0.05 from its centre, so at 0.56 a gap of 0.01
    // parts them.
    tool.Object().SetPosition({0.56f, 0, 0});
    Advance(0.1f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Grip", "stay Grip", "exit Grip"));
    EXPECT_THAT(tool.heard, ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

TEST_F(BodiesTest, RemovingAnObjectInsideANoticeSendsNoExitAndItCanEnterAgain) {
    auto& zone = AddBox("Zone", {}, Vec3(1), true).AddComponent<Witness>();
    auto& second = AddBox("Second", {}, Vec3(1), true).AddComponent<Witness>();
    SceneObject& cube = AddCube({}).Object();
    // The cube goes inactive inside the first zone's enter notice, so neither an exit nor the
    // second zone's enter may follow.
    zone.react = [](Collider& other) { other.Object().SetActive(false); };
    Advance(0.1f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Cube"));

    // The cube is destroyed in this notice, so its reference must not be used after the next
    // Advance.
    zone.react = [](Collider& other) { other.Object().DestroyNow(); };
    // Witness folds equal neighbours, so a second "enter Cube" would go unseen; the new name makes
    // the second entry visible.
    cube.name = "Again";
    cube.SetActive(true);
    Advance(0.1f);
    EXPECT_THAT(zone.heard, ElementsAre("enter Cube", "enter Again"));
    EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(BodiesTest, ABodyMovedByCodeKeepsItsVelocitiesAndAKinematicOneLosesThem) {
    Rigidbody& body = AddCube({});
    body.useGravity = false;
    body.velocity = {1, 0, 0};
    body.angularVelocity = {0, 90, 0};
    Advance(0.51f);
    // The move sets x back to 0, and the kept velocity of 1 m/s brings it to 0.5 in the next half
    // second. The turn of 90 degrees per second goes on through both halves and ends near 90.
    body.MovePosition({0, 5, 0});
    Advance(0.5f);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(0.5f, 5, 0), 0.001f));
    EXPECT_THAT(body.Object().Rotation(), IsNear(Euler({0, 90, 0}), 3));

    body.isKinematic = true;
    Advance(0.1f);
    // If the velocities had outlived the kinematic phase, the cube would drift on from here.
    body.isKinematic = false;
    Advance(0.1f);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(0.5f, 5, 0), 0.001f));
}

TEST_F(BodiesTest, AKinematicTrayCarriesWhatHasComeToRestOnIt) {
    SceneObject& tray = AddTable();
    tray.AddComponent<Rigidbody>().isKinematic = true;
    SceneObject& cube = AddCube({0, 0.05f, 0}).Object();
    // The cube gets time to come to rest first, since carrying is promised for what rests on the
    // tray.
    Advance(4);
    for (int frame = 0; frame < 90; ++frame) {
        tray.SetPosition(tray.Position() + Vec3(0.3f, 0, 0) * kFrame);
        Step();
    }
    EXPECT_THAT(cube.Position(), IsNear(Vec3(0.3f, 0.05f, 0), 0.03f));
}

TEST_F(BodiesTest, APileFallsTheSameWayEveryRun) {
    const auto run = [&] {
        Restart();
        AddTable();
        for (float i = 1; i < 9; ++i) AddCube({0.02f * i, 0.2f * i, 0}).angularVelocity = {40 * i, 0, 90};
        Advance(1.5f);
        std::vector<Vec3> positions;
        for (const SceneObject* object : AllObjects()) positions.push_back(object->Position());
        return positions;
    };
    // Compared exactly: the smallest difference in the order of contacts would grow in a tumbling
    // pile and show here.
    EXPECT_EQ(run(), run());
}

TEST_F(BodiesTest, SenselessNumbersHarmNoOtherBody) {
    AddTable();
    SceneObject& sound = AddCube({0, 0.2f, 0}).Object();
    for (const float wild : {0.0f, -1.0f, 1e-30f, 3e38f, INFINITY, NAN}) {
        // Far below the table, so the wild object cannot reach the sound cube by touch and could
        // only harm it through the shared simulation.
        SceneObject& object = AddBox("Wild", {0, -9e4f, 0}, Vec3(wild));
        object.AddComponent<SphereCollider>().radius = wild;
        object.NewChild("Flat").AddComponent<MeshCollider>().mesh = Mesh::Of(Mesh::Shape::Quad);
        object.NewChild("Empty").AddComponent<MeshCollider>();
        object.FindChild("Flat")->SetLocalScale({wild, 0, 1});
        auto& body = object.AddComponent<Rigidbody>();
        body.mass = wild;
        body.velocity = body.angularVelocity = {wild, 0, 0};
        Advance(0.1f);
        // The result does not matter; the query only has to come back from senseless input.
        Use<Physics>().Raycast(Vec3(wild), Vec3(wild), wild);
        EXPECT_TRUE(IsFinite(body.velocity));
        object.Destroy();
    }
    EXPECT_THAT(sound.Position(), IsNear(Vec3(0, 0.05f, 0), 0.002f));
}

TEST_F(BodiesTest, BodiesPastWhatTheSimulationHoldsAreHeldStillAndAPileKeepsToItsPairsWhileTheRestFalls) {
    Rigidbody& faller = AddCube({-100, 1, 0});
    // 200 cubes in one place make 200 * 199 / 2 = 19,900 pairs, well over the 10,000 that are
    // kept. The faller stands 100 m away, so it must fall as usual.
    for (int i = 0; i < 200; ++i) AddCube({0, 1, 0});
    Advance(0.1f);
    EXPECT_THAT(Errors(), IsSupersetOf({HasSubstr("in more than 10000 pairs at once: the further pairs are not"),
                                        HasSubstr("Colliders touch in more than 10000 places at once")}));
    EXPECT_LT(faller.Object().Position().y, 0.96f);

    // With the faller and the 200 piled cubes this fills the limit exactly, so the cube added next
    // is the first one too many.
    for (int i = 201; i < Simulation::kMostMovingBodies; ++i) AddCube({float(i % 100), 1, float(i / 100) + 10});
    Rigidbody& held = AddCube({50, 1, 50});
    Advance(0.1f);
    EXPECT_THAT(Errors(), Contains(HasSubstr("would make more than 2000 bodies move at once")));
    EXPECT_EQ(held.Object().Position().y, 1);
    held.isKinematic = true;
    // This frees a place before the held cube asks for one again; the other way round there would
    // still be none.
    faller.isKinematic = true;
    held.isKinematic = false;
    Advance(0.1f);
    EXPECT_LT(held.Object().Position().y, 1);
}

} // namespace
} // namespace Tests
