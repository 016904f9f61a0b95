/*
 * Times one frame of a small physics scene and counts the allocations of a whole lap, first with
 * the cloth kinematic and then with it loose. A frame moves three pens along a ring, makes two
 * queries for each, and then steps the world. Both rounds use the same workbench, so the second
 * starts from the state that the first left.
 */
#include "Benchmarks/Report.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Player/Commands.h"

namespace Benchmarks {
namespace {

using namespace Engine;

/// A bench with a film, 240 ring segments that are all switched on, a loose cloth and three moving pens.
class Workbench {
public:
    Workbench() {
        Add({0, -0.03f, 0}).AddComponent<BoxCollider>().size = {2, 0.04f, 1};
        SceneObject& film = Add({});
        film.SetLocalScale({0.15f, 1, 0.15f});
        film.AddComponent<MeshCollider>().mesh = Mesh::Of(Mesh::Shape::Quad);
        for (int i = 0; i < 240; ++i) {
            // Steps of 15 degrees put 24 segments on a ring, and 240 of them fill ten rings.
            // Segment 25 lies at 375 degrees, which is 15, on ring 2.
            auto& segment = Add(OnRing(15 * i, 1 + i / 24)).AddComponent<SphereCollider>();
            segment.radius = 0.003f;
            segment.isTrigger = true;
        }
        cloth = &AddBody({0.5f, 0, 0}, {0.15f, 0.004f, 0.15f});
        for (Rigidbody*& pen : pens) {
            pen = &AddBody({}, {0.012f, 0.14f, 0.012f});
            pen->isKinematic = true;
        }
    }

    /// Each pen asks what its tip touches, and where on the film it is.
    void Frame() {
        auto& physics = world.Use<Physics>();
        for (int i = 0; i < CountOf(pens); ++i) {
            // The pens keep 120 degrees apart on ring 5, which has a radius of 0.035. At frame 10
            // they are at 10, 130 and 250 degrees.
            const Vec3 tip = OnRing(world.clock.frame % 360 + 120 * i, 5);
            // Half of the pen's length of 0.14, so that its lower end is at the tip.
            pens[i]->MovePosition(tip + 0.07f * kUp);
            std::array<Collider*, 8> found{};
            physics.OverlapSphere(tip, 0.003f, found);
            physics.Raycast(tip + 0.05f * kUp, -kUp, 0.1f);
        }
        world.Step(1.0f / 90);
    }

    void Lap() {
        for (int i = 0; i < 360; ++i) Frame();
    }

    Rigidbody* cloth = nullptr;

private:
    static Vec3 OnRing(int degrees, int ring) {
        return AngleAxis(static_cast<float>(degrees), kUp) * kRight * 0.007f * static_cast<float>(ring);
    }

    SceneObject& Add(Vec3 position) {
        SceneObject& object = world.scenes.Active().Top().NewChild("");
        object.SetPosition(position);
        return object;
    }

    Rigidbody& AddBody(Vec3 position, Vec3 size) {
        SceneObject& object = Add(position);
        object.AddComponent<BoxCollider>().size = size;
        return object.AddComponent<Rigidbody>();
    }

    World world{Player::AllTypes(), {}};
    std::array<Rigidbody*, 3> pens{};
};

} // namespace

void MeasurePhysics(Report& report) {
    Workbench bench;
    for (const bool isLoose : {false, true}) {
        bench.cloth->isKinematic = !isLoose;
        // A lap before measuring lets storage that grows on first use reach its size, since the
        // target for allocations is zero.
        bench.Lap();
        // The 246 are the bench, the film, 240 segments, the cloth and three pens.
        const std::string what =
            isLoose ? "three pens, 246 colliders and a loose body" : "three pens and 246 colliders";
        report.Note("Frame with " + what, Nanoseconds([&] { bench.Frame(); }) / 1000, " us");
        report.AtMost("Allocations in 360 such frames", Allocations([&] { bench.Lap(); }), 0, "");
    }
}

} // namespace Benchmarks
