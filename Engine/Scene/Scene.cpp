/*
 * Sets a scene up around its top object, and closes it by destroying that object before the scene
 * itself expires.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Component.h"

namespace Engine {

Scene::Scene(std::string path, int buildIndex, Use use)
    : path(std::move(path)), buildIndex(buildIndex), use(use), top(NameFromPath(this->path), nullptr) {
    top.scene = this;
    // Holds everything below inactive until `Open` switches the top on.
    top.activeSelf = false;
}

void Scene::Close() {
    top.DestroyNow();
    Expire();
}

} // namespace Engine
