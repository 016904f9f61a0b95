/*
 * Puts a placement zone between a loose cloth and a hidden laid fabric, and calls the zone's enter
 * and exit handlers directly. Laying is judged by a swap: the laid object becomes active and the
 * cloth inactive.
 */
#include "Assets/_Module1/Scripts/Layup/FabricPlacementController.h"

#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

using ORV::Module1::Layup::FabricPlacementController;

class FabricPlacementControllerTest : public WorldTest {
protected:
    FabricPlacementControllerTest() {
        LoadScene(R"([{"name": "Hand", "components": [{"type": "HandInteractor"}]}, {"name": "Laid", "active": false},
          {"name": "Roll", "children": [{"name": "Cloth", "components": [{"type": "Grabbable"}],
                                         "children": [{"name": "Corner"}]}, {"name": "Offcut", "tag": "Fabric"}]},
          {"name": "Zone", "components": [{"type": "FabricPlacementController", "clothPiece": "Roll/Cloth",
                                           "clothGrab": "Roll/Cloth", "staticFabric": "Laid"}]}])");
    }

    FabricPlacementController& Zone() { return At<FabricPlacementController>("Zone"); }
    bool IsLaid() { return At("Laid").IsActive() && !At("Roll/Cloth").IsActive(); }
};

TEST_F(FabricPlacementControllerTest, OnlyTheClothAndItsKinCount) {
    // Corner is a child of the cloth, Roll its parent and Offcut a mere sibling, which is refused
    // although it carries the Fabric tag.
    for (auto [path, counts] : {std::pair{"Roll/Cloth/Corner", true}, {"Roll", true}, {"Roll/Offcut", false}}) {
        Zone().OnFabricEntered(&At(path));
        EXPECT_EQ(IsLaid(), counts) << path;
        Zone().ResetPlacement();
    }
    // With no cloth set, the Offcut refused above is accepted.
    Zone().clothPiece = nullptr;
    Zone().OnFabricEntered(&At("Roll/Offcut"));
    EXPECT_TRUE(At("Laid").IsActive());
}

TEST_F(FabricPlacementControllerTest, HeldClothIsLaidOnceAndOnlyIfItIsLetGoInside) {
    auto placed = Record(Zone().onFabricPlaced);
    auto& cloth = At<Grabbable>("Roll/Cloth");
    // The pass that leaves comes first and lays nothing, so the second pass starts unlaid and
    // accounts for the single placement counted at the end.
    for (const bool leaves : {true, false}) {
        At<HandInteractor>("Hand").Grab(&cloth);
        Zone().OnFabricEntered(&cloth.Object());
        Step();
        EXPECT_FALSE(IsLaid());
        if (leaves) Zone().OnFabricExited(&cloth.Object());
        cloth.Drop();
        Step(3);
        EXPECT_EQ(IsLaid(), !leaves);
    }
    EXPECT_EQ(placed.Count(), 1);
}

} // namespace
} // namespace Tests
