/*
 * Adds a collider to the physics service when it is enabled and takes it out when disabled, finds
 * the body it belongs to, and draws its shape.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Internal/Solid.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

Rigidbody* Collider::Body() const {
    // The search starts at the collider's own object, and passes over a body that is switched off
    // to look further up.
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        auto* body = above->GetComponent<Rigidbody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Collider::OnDrawGizmos(Gizmos& gizmos) const {
    if (!IsEnabled()) return;
    Solid solid;
    solid.Place(GetGeometry(), Object());
    solid.Draw(gizmos, isTrigger ? Color{0.3f, 0.8f, 1} : Color{0.5f, 1, 0.5f});
}

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Tooltip("Reports the bodies that enter it, and stops none");
}

void Collider::OnEnable() { Use<Physics>().Add(*this); }

void Collider::OnDisable() { Use<Physics>().Remove(*this); }

} // namespace Engine
