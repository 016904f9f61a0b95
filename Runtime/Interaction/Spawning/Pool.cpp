/*
 * Creates all copies up front in Fill and afterwards only moves and reactivates them in
 * SpawnObject, going round the list by `currentIndex`. Derived pools supply the spawn point and
 * link each copy to themselves.
 */
#include "Runtime/Interaction/Spawning/Pool.h"

#include "Engine/Physics/Rigidbody.h"

using namespace Engine;

void Pool::SpawnObject() {
    SceneObject* next = nullptr;
    // With three copies the order is 0, 1, 2, 0. One round at most is tried, so the loop ends even
    // when every copy is gone.
    for (int tried = 0; !next && tried < CountOf(poolObjects); ++tried) { // Steps over destroyed copies.
        if (currentIndex >= CountOf(poolObjects)) currentIndex = 0;
        next = poolObjects[currentIndex++];
    }
    if (!next) return;
    next->SetPosition(SpawnPoint());
    next->SetActive(true);
    // A copy taken back in mid-flight would otherwise carry its old motion along to the spawn
    // point.
    if (auto* body = next->GetComponent<Rigidbody>()) body->Stop();
}

void Pool::Fill() {
    poolObjects.clear();
    const Logger log(true, "Pool on {0}: ", Name());
    if (!prefab) return log.Error("No prefab assigned!");
    // Otherwise every copy would bring along a pool that fills itself in turn, without end.
    if (Object().IsWithin(*prefab)) return log.Error("The prefab contains the pool itself!");
    if (poolSize > kLargestSize) return log.Error("The size must be at most {0}!", kLargestSize);

    // As roots, the waiting copies would be switched on along with their scene.
    SceneObject* holder = NewObject(Name() + " Copies");
    // A size of zero or less makes no copies, and the holder is then removed below.
    while (holder && prefab && CountOf(poolObjects) < poolSize) {
        SceneObject* copy = Instantiate(*prefab, Pose{SpawnPoint()});
        if (!copy) break;
        copy->SetParent(holder);
        Adopt(*copy);
        copy->SetActive(false);
        poolObjects.emplace_back(copy);
    }
    if (holder && poolObjects.empty()) holder->Destroy(); // A refused fill leaves nothing behind.
}
