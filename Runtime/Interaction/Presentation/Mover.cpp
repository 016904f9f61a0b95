/*
 * Steps its object forward every frame until `duration` seconds have passed since OnStart.
 */
#include "Runtime/Interaction/Presentation/Mover.h"

using namespace Engine;

void Mover::Describe(Type<Mover>& type) {
    type.Field("direction", &Mover::direction).Tooltip("Along the object's own axes; its length does not matter");
    type.Field("speed", &Mover::speed).Tooltip("Metres per second");
    type.Field("duration", &Mover::duration).Tooltip("Seconds until the object is destroyed");
}

void Mover::OnUpdate() {
    SceneObject& self = Object();
    // Scaling by the frame time makes the speed independent of the frame rate: direction (0, 0, 5)
    // at speed 2 over a frame of 0.5 s gives 1 metre.
    self.SetPosition(self.Position() + self.Rotation() * Normalized(direction) * speed * Time::Delta());
    if (Time::Now() - startTime >= duration) self.Destroy();
}
