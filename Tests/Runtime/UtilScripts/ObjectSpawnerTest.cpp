/*
 * Plays a shelf that keeps one cup in stock against a bin that takes cups away. The shelf makes a
 * replacement when its cup is carried off or binned, and the two reasons must not both count for
 * the same cup. The bin refuses cups for a while after taking one, and those whose tag it does not
 * allow. Cups are moved by setting their position, and time then passes for the world to notice.
 */
#include "Runtime/UtilScripts/SpawnerCleanupTrigger.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class ObjectSpawnerTest : public WorldTest {
protected:
    ObjectSpawnerTest() {
        content.Write("Cup.template.json", R"({"name": "Cup", "components": [{"type": "SpawnedObjectTracker"},
            {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "useGravity": false}]})");
        LoadScene(R"([{"name": "Shelf", "components": [{"type": "ObjectSpawner", "spawnPoint": "Shelf",
                "prefabToSpawn": "Cup.template.json", "spawnedObjectTag": "Cup"}]},
            {"name": "Bin", "position": [2, 0, 0], "components": [{"type": "BoxCollider"},
                {"type": "SpawnerCleanupTrigger", "replacementDelay": 0.3}]}])");
        spawner = &At<ObjectSpawner>("Shelf");
        bin = &At<ORV::SpawnerCleanupTrigger>("Bin");
        // Gives the shelf time to put out its first cup, which the cases take for granted.
        Step();
    }

    /// Whether the bin took it.
    bool ThrowAway(Ref<SceneObject> cup) {
        // Moving the cup clear first makes each throw a fresh entry, even for one still lying in
        // the bin after a refusal.
        cup->SetPosition({0, 0, 3});
        Advance(0.1f);
        cup->SetPosition({2, 0, 0});
        Advance(0.1f);
        return !cup->IsActive();
    }

    Ref<ObjectSpawner> spawner;
    Ref<ORV::SpawnerCleanupTrigger> bin;
};

TEST_F(ObjectSpawnerTest, ACupCarriedOffIsReplacedOnceEvenIfItIsBinnedLater) {
    const Ref first = spawner->GetCurrentSpawnedObject();
    first->SetPosition({0, 5, 0});
    // The replacement is due about a second after the cup is carried off: not yet at 0.9, but
    // there by 1.1.
    Advance(0.9f);
    EXPECT_FALSE(spawner->HasCurrentObject());
    Advance(0.2f);
    EXPECT_TRUE(spawner->HasCurrentObject());
    EXPECT_TRUE(ThrowAway(first));
    Advance(3);
    // The first cup and its replacement. Binning the first cup later must not order a third.
    EXPECT_EQ(spawner->GetTotalSpawnedCount(), 2);
}

TEST_F(ObjectSpawnerTest, TheBinHasACupReplacedAndThenCoolsDown) {
    auto taken = Record(bin->onObjectCleanedup);
    const Ref first = spawner->GetCurrentSpawnedObject();
    EXPECT_TRUE(ThrowAway(first));
    Advance(0.3f);
    const Ref second = spawner->GetCurrentSpawnedObject();
    // This throw comes too soon after the first one and is refused; the same cup is taken 1.5
    // seconds later.
    EXPECT_FALSE(ThrowAway(second));
    Advance(1.5f);
    EXPECT_TRUE(ThrowAway(second));
    EXPECT_THAT(taken.Values(), ElementsAre(first, second));
    // The scene's collider is not marked as a trigger, so the bin sets that itself and says so.
    EXPECT_THAT(Warnings(), ElementsAre(EndsWith("Setting isTrigger to true.")));
}

TEST_F(ObjectSpawnerTest, TheBinHeedsItsTags) {
    bin->AddAllowedTag("CUP");
    EXPECT_FALSE(ThrowAway(spawner->currentSpawnedObject));
    bin->caseSensitive = false;
    // The throw right after a refusal succeeds, so a refused cup does not start the cooldown.
    EXPECT_TRUE(ThrowAway(spawner->currentSpawnedObject));
}

TEST_F(ObjectSpawnerTest, AMissingTemplateIsReportedOnce) {
    // Drops the bin's warning about its collider, so that the list below holds just the spawner's.
    ClearLog();
    spawner->prefabToSpawn = nullptr;
    spawner->ClearCurrentObject();
    Advance(5);
    EXPECT_THAT(Warnings(), ElementsAre("ObjectSpawner Shelf: No prefab assigned!"));
}

} // namespace
} // namespace Tests
