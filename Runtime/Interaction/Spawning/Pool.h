#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Types/Type.h"

/// A fixed number of copies of a template, brought out in turn. Once all are out, the oldest is taken
/// back from wherever it is. The copies belong to the scene.
class Pool : public Engine::Component {
public:
    static constexpr int kLargestSize = 10'000;

    Engine::Ref<Engine::SceneObject> prefab;
    int poolSize = 10;

    /// Puts the next copy at the spawn point, at rest and turned as it was. Nothing, if there is none.
    void SpawnObject();

protected:
    /// The members that both pools show; the timed one heads them as its pool settings.
    template <class T>
    static void DescribePool(Engine::Type<T>& type) {
        type.Field("prefab", &Pool::prefab).CopiedAsCreated().Tooltip("A template with a PoolObject and a Rigidbody");
        type.Field("poolSize", &Pool::poolSize);
        type.Operation("SpawnObject", &Pool::SpawnObject);
    }

    /// Makes new, inactive copies, and forgets the earlier ones.
    void Fill();

private:
    virtual Engine::Vec3 SpawnPoint() const = 0;

    /// Makes a new copy this pool's own.
    virtual void Adopt(Engine::SceneObject& copy) = 0;

    std::vector<Engine::Ref<Engine::SceneObject>> poolObjects;
    int currentIndex = 0;
};
