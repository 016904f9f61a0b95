/*
 * Picks a home for a body by the last character of its name, in the same way for triggers and
 * solid contacts.
 */
#include "Runtime/Interaction/Placement/PlayerCatcher.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

using namespace Engine;

void PlayerCatcher::Describe(Type<PlayerCatcher>& type) {
    type.Field("transforms", &PlayerCatcher::transforms).Tooltip("The home of each numbered body, counted from 0");
}

void PlayerCatcher::Catch(const Collider& other) const {
    Rigidbody* body = other.Body();
    if (!body || body->Name().empty()) return;
    // Only the last character counts: "Ball12" gives 2, while a final 'a' gives 49 and is turned
    // away below.
    const int number = body->Name().back() - '0';
    if (number < 0 || number > 9) return;

    // Comes before the move, so the body does not arrive with the speed of its fall.
    body->Stop();
    const SceneObject* home = EntryAt(transforms, number);
    if (!home) return;
    body->MovePosition(home->Position());
    body->MoveRotation(home->Rotation());
}
