#include "Engine/Physics/Rigidbody.h"
#include "Runtime/Interaction/Spawning/PoolObject.h"
#include "Runtime/Interaction/Spawning/SpawnedPrefab.h"
#include "Tests/Support/WorldTest.h"

namespace Tests {
namespace {

class SpawningTest : public WorldTest {
protected:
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
    first.GetComponent<Rigidbody>()->velocity = {1, 0, 0};
    pool.Object().SetPosition({});
    Advance(1);
    first.Reset();
    EXPECT_EQ(CountOut(), 2);
    EXPECT_GT(first.Object().Position().x, 1.9f);
    pool.SpawnObject();
    Advance(1);
    EXPECT_THAT(first.Object().Position(), IsNear(Vec3(1, 2, 3)));
}

TEST_F(SpawningTest, ATimedPoolKeepsItsBeatAndCanBeStartedAgainAfterDeactivation) {
    auto& pool = Load<TimedObjectPool>(R"({"type": "TimedObjectPool", "prefab": "Cup.template.json"})");
    pool.StartSpawning();
    pool.SetSpawnInterval(5);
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

} // namespace
} // namespace Tests
