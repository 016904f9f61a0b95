/*
 * Runs spawners and object pools in a simulated world and counts the copies they make. The first
 * four tests load one source object with the component under test, then advance time to just short
 * of or just past a due moment and count what is active. The last two chain pools so that copies
 * make further copies, and check that the bounds on them hold, with logged errors, while the rest
 * of the world goes on.
 */
#include <functional>

#include "Engine/Physics/Rigidbody.h"
#include "Runtime/Interaction/Spawning/PoolObject.h"
#include "Runtime/Interaction/Spawning/SpawnedPrefab.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class SpawningTest : public WorldTest {
protected:
    // The component text is pasted into the source's component array, so it may hold several
    // components separated by commas. The cup has no gravity, so a copy stays where it was spawned
    // and its position can be compared.
    template <class T>
    T& Load(const std::string& component) {
        content.Write("Cup.template.json", R"({"name": "Cup", "components": [{"type": "PoolObject"},
            {"type": "SpawnedPrefab"}, {"type": "Rigidbody", "useGravity": false}]})");
        LoadScene(R"([{"name": "Source", "position": [1, 2, 3], "components": [)" + component + "]}]");
        Step();
        return At<T>("Source");
    }

    static int CountOut() { return CountOf(FindAll<PoolObject>()); }
};

TEST_F(SpawningTest, EveryRequestYieldsACopyTwoSecondsLaterEvenIfTheAskerIsGone) {
    auto& spawner = Load<Spawner>(R"({"type": "Spawner", "prefabInstance": "Cup.template.json"})");
    Advance(2.1f);
    const Ref first = Find<SpawnedPrefab>();
    EXPECT_THAT(first->Object().Position(), IsNear(Vec3(1, 2, 3)));
    // Requests fall at 0 s, by a copy destroyed at once, and at 1 s. At 2.1 s only the first is
    // due, giving one copy; at 3.1 s the second is too, giving two.
    first->CallSpawnPrefab();
    first->Object().Destroy();
    Advance(1);
    spawner.SpawnPrefab();
    Advance(1.1f);
    EXPECT_EQ(CountOut(), 1);
    Advance(1);
    EXPECT_EQ(CountOut(), 2);
}

TEST_F(SpawningTest, APoolTakesBackItsOldestCopyAtRest) {
    auto& pool = Load<ObjectPool>(R"({"type": "ObjectPool", "prefab": "Cup.template.json", "poolSize": 2})");
    for (SceneObject* root : pool.Object().GetScene().Roots()) root->SetActive(true); // As a transition does.
    ASSERT_EQ(CountOut(), 1);
    auto& first = *Find<PoolObject>();
    // At 1 m/s the copy drifts from x = 1 to about 2 within the second. After the reset both
    // copies are out and the first is still where it drifted.
    first.GetComponent<Rigidbody>()->velocity = {1, 0, 0};
    pool.Object().SetPosition({});
    Advance(1);
    first.Reset();
    EXPECT_EQ(CountOut(), 2);
    EXPECT_GT(first.Object().Position().x, 1.9f);
    // With both copies out, the older one is reused. It returns to where the pool stood at load,
    // not to the pool's present place at the origin, and a leftover velocity would have carried it
    // on to x = 2.
    pool.SpawnObject();
    Advance(1);
    EXPECT_THAT(first.Object().Position(), IsNear(Vec3(1, 2, 3)));
}

TEST_F(SpawningTest, ATimedPoolKeepsItsBeatAndCanBeStartedAgainAfterDeactivation) {
    auto& pool = Load<TimedObjectPool>(R"({"type": "TimedObjectPool", "prefab": "Cup.template.json"})");
    pool.StartSpawning();
    pool.SetSpawnInterval(5);
    // The new interval does not move the beat already under way: 1.9 and 2.1 s lie around the
    // first beat at 2 s, 6.9 and 7.1 s around the next at 2 + 5 = 7 s.
    for (auto [wait, out] : {std::pair{1.9f, 1}, {0.2f, 2}, {4.8f, 2}, {0.2f, 3}}) {
        Advance(wait);
        EXPECT_EQ(CountOut(), out);
    }
    pool.Object().SetActive(false);
    pool.Object().SetActive(true);
    EXPECT_FALSE(pool.IsSpawning());
    pool.StartSpawning();
    EXPECT_EQ(CountOut(), 4);
}

TEST_F(SpawningTest, PoolsThatCannotBeFilledStayEmpty) {
    Load<ObjectPool>(R"({"type": "ObjectPool"}, {"type": "ObjectPool", "prefab": "Source"},
        {"type": "ObjectPool", "prefab": "Cup.template.json", "poolSize": 2000000000},
        {"type": "TimedObjectPool", "prefab": "Cup.template.json", "poolSize": -1, "spawnInterval": 0})");
    Advance(1);
    EXPECT_EQ(CountOut(), 0);
    EXPECT_EQ(Errors().size(), 3);
}

TEST_F(SpawningTest, CopiesThatMultiplyOrLoopStopWithOneErrorAndTheNextFrameCopiesAgain) {
    content.Write("Cup.template.json", R"({"components": [{"type": "PoolObject"}]})");
    content.Write("Crate.template.json",
                  R"({"components": [{"type": "ObjectPool", "prefab": "Cup.template.json", "poolSize": 100}]})");
    content.Write("Pallet.template.json",
                  R"({"components": [{"type": "ObjectPool", "prefab": "Crate.template.json", "poolSize": 100}]})");
    content.Write("Mug.template.json", R"({"components": [{"type": "SpawnedPrefab"}]})");
    // Full nesting would be 100 * 100 * 100 = 1,000,000 cups, well past the bound of 200,000
    // objects.
    const auto dock = [&] {
        LoadScene(R"([{"name": "Dock", "components": [{"type": "ObjectPool", "prefab": "Pallet.template.json",
            "poolSize": 100}]}])",
                  "Dock");
    };
    // A loader refuses two pools of each other; made in code, they stop at the depth of copies.
    const auto loop = [&] {
        SceneObject& hidden = NewObject("Hidden");
        // Inactive while being built, so that neither pool starts before both prefabs are set.
        hidden.SetActive(false);
        SceneObject& x = hidden.NewChild("X");
        SceneObject& y = hidden.NewChild("Y");
        x.AddComponent<ObjectPool>([&](ObjectPool& pool) { pool.prefab = &y; });
        y.AddComponent<ObjectPool>([&](ObjectPool& pool) { pool.prefab = &x; });
        hidden.SetActive(true);
    };
    const std::tuple<std::function<void()>, std::string, int> cases[] = {
        {dock, "would make more than 200000 objects in one frame", 210'000},
        {loop, "would make copies within copies more than 50 deep in one frame", 200},
    };
    int mugs = 0;
    for (const auto& [make, error, most] : cases) {
        const int before = CountOf(AllObjects(Include::Inactive));
        make();
        // Loaded after the runaway copies, to show that a new spawner still delivers. Mugs add up
        // over the rounds: the first expects one, the second two.
        LoadScene(R"([{"name": "Mugs", "components": [{"type": "Spawner", "prefabInstance": "Mug.template.json"}]}])",
                  Format("Scene{0}", ++mugs));
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(error)));
        EXPECT_LT(CountOf(AllObjects(Include::Inactive)) - before, most);
        Advance(2.1f);
        EXPECT_THAT(FindAll<SpawnedPrefab>(), SizeIs(mugs));
        ClearLog();
    }
}

TEST_F(SpawningTest, TimedPoolsThatCopyEachOtherStayWithinWhatTheWorldMayHold) {
    // The loader refuses such a pair; made in code, its copies fill the world up to the bound and no further,
    // their bodies move only as many at once as the simulation holds, and the pools go on.
    const auto pool = [&](const std::string& name) -> TimedObjectPool& {
        SceneObject& object = NewObject(name);
        object.SetActive(false);
        object.AddComponent<PoolObject>();
        object.AddComponent<Rigidbody>();
        return object.AddComponent<TimedObjectPool>([](TimedObjectPool& it) { it.spawnInterval = 0; });
    };
    TimedObjectPool& a = pool("A");
    TimedObjectPool& b = pool("B");
    a.prefab = &b.Object();
    b.prefab = &a.Object();
    a.Object().SetActive(true);
    const Occupancy& held = World::Current().occupancy;
    Advance(0.5f);
    const std::pair full{held.Objects(), held.Components()};
    // Each copy carries three components, so the last one that fits may leave up to two places
    // free.
    EXPECT_THAT(full.second, AllOf(Gt(Occupancy::kMostComponents - 3), Le(Occupancy::kMostComponents)));
    Advance(0.5f);
    EXPECT_EQ(std::pair(held.Objects(), held.Components()), full);
    EXPECT_THAT(Errors(), IsSupersetOf({HasSubstr("would make the world hold more than 1000000 components at once"),
                                        HasSubstr("would make more than 2000 bodies move at once")}));
    EXPECT_TRUE(a.IsSpawning());
}

} // namespace
} // namespace Tests
