/*
 * Checks the world's count of live objects and components, and the bound on objects. One test
 * makes objects in several ways and compares the counts before, after making and after destroying
 * them. The other copies a large crate until the world is full, then frees one copy to show that
 * new objects are accepted again.
 */
#include <functional>

#include "Tests/Engine/Scene/Probe.h"

namespace Tests {
namespace {

class OccupancyTest : public ProbeTest {
protected:
    // A reference, not a copy, so each reading gives the world's current counts.
    const Occupancy& held = World::Current().occupancy;

    std::pair<int, int> Held() const { return {held.Objects(), held.Components()}; }

    /// A root with a component, and `children` children below it.
    SceneObject& Crate(int children) {
        SceneObject& crate = NewObject("Crate");
        crate.AddComponent<Probe>();
        for (int i = 0; i < children; ++i) crate.NewChild("Slat");
        return crate;
    }
};

TEST_F(OccupancyTest, EachObjectAndComponentCountsOnceFromWhenItIsMadeUntilItIsFreed) {
    SceneObject& crate = Crate(1);
    crate.FindChild("Slat")->AddComponent<Probe>();
    content.Write("Box.template.json", R"({"components": [{"type": "Probe"}], "children": [{"name": "Lid"}]})");
    SceneObject* made = nullptr;
    // What each road gains, and what stays once the object made is destroyed.
    const std::tuple<std::string, std::function<void()>, std::pair<int, int>, std::pair<int, int>> roads[] = {
        {"copied", [&] { made = crate.GetScene().Top().AddCopyOf(crate); }, {2, 2}, {0, 0}},
        {"made by a component", [&] { made = crate.AddChild("Lid"); }, {1, 0}, {0, 0}},
        // The scene's hidden top, the placed copy with its amended child, and the template built for the reference.
        {"loaded",
         [&] {
             // The placed copy accounts for 2 objects and 1 component. Destroying it takes the
             // gain from 6 and 2 down to 4 and 1, which the scene's top and the template keep.
             made = LoadScene(R"([{"from": "Box.template.json", "children": [{"name": "Lid", "tag": "T"}],
                                   "components": [{"type": "Probe", "other": "Box.template.json"}]}])")
                        .Roots()
                        .front();
         },
         {1 + 2 + 3, 1 + 1},
         {1 + 3, 1}},
    };
    // The counts are read afresh for each road, because what the loaded scene keeps would
    // otherwise upset a later comparison.
    for (const auto& [road, make, gained, kept] : roads) {
        const auto [objects, components] = Held();
        make();
        ASSERT_NE(made, nullptr) << road;
        EXPECT_EQ(Held(), std::pair(objects + gained.first, components + gained.second)) << road;
        made->Destroy();
        // Destroy only marks the object; the counts drop once the frame has run.
        Step();
        EXPECT_EQ(Held(), std::pair(objects + kept.first, components + kept.second)) << road;
    }
    const std::pair<int, int> before = Held();
    crate.AddComponent<Probe>().Destroy();
    Step();
    EXPECT_EQ(Held(), before);
}

TEST_F(OccupancyTest, PastTheBoundANewObjectIsRefusedWithOneErrorAndTheWorldGoesOn) {
    // The crate and its 999 slats make 1000 objects, so 150 copies add about 150,000 a frame. Six
    // frames reach roughly 900,000 and the seventh meets the bound; the later ones repeat the
    // refusal, which must still log a single error.
    SceneObject& crate = Crate(999);
    Probe& ticker = Add<Probe>();
    ticker.logsFrames = true;
    std::vector<SceneObject*> copies;
    for (int frame = 0; frame < 12; ++frame) { // 150,000 objects a frame fit the frame's budget.
        for (int i = 0; i < 150; ++i) {
            if (SceneObject* copy = crate.GetScene().Top().AddCopyOf(crate)) copies.push_back(copy);
        }
        // Read before adding, since the new slat may itself take the last place.
        const bool room = held.Objects() < Occupancy::kMostObjects;
        EXPECT_EQ(crate.AddChild("Slat") != nullptr, room);
        Step();
    }
    EXPECT_LE(held.Objects(), Occupancy::kMostObjects);
    EXPECT_GT(held.Objects(), Occupancy::kMostObjects - 1000);
    EXPECT_THAT(Errors(), ElementsAre("Copying 'Crate' would make the world hold more than 1000000 objects at once: "
                                      "it and every other new object are refused until there is room"));
    EXPECT_THAT(Logged(), Contains("Probe update"));

    ClearLog();
    copies.back()->Destroy();
    Step();
    EXPECT_NE(crate.GetScene().Top().AddCopyOf(crate), nullptr);
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
} // namespace Tests
