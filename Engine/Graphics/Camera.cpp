/*
 * Picks the camera to view through and describes its field.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Scene/World.h"

namespace Engine {

Camera* Camera::Current() {
    Camera* elsewhere = nullptr;
    for (Camera* camera : FindAll<Camera>()) {
        if (!camera->IsEnabled()) continue;
        if (&camera->Object().GetScene() == &Scenes().Active()) return camera;
        // Only remembered, since a later camera may still be in the active scene; the first one
        // found is kept.
        if (!elsewhere) elsewhere = camera;
    }
    return elsewhere;
}

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView).Range(10, 150).Tooltip("Degrees, from bottom to top");
}

} // namespace Engine
