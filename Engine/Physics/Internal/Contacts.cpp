/*
 * Finds which colliders touch and tells their listeners what began, goes on or ended. `Update`
 * keeps the last list as `previous`, fills `current` through `Find`, and compares the two by key.
 * Both lists must be sorted by key, since the comparison is a binary search. Exits are announced
 * before enters and stays.
 */
#include "Engine/Physics/Internal/Contacts.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Physics/ContactListener.h"

namespace Engine {
namespace {

using Notice = void (ContactListener::*)(Collider&);

/// Bodies at rest on each other hover about a gap of zero.
constexpr float kRestingGap = 0.002f;

void TellListeners(const SceneObject& object, Notice notice, Collider& other) {
    for (ContactListener* listener : object.GetComponents<ContactListener>()) {
        if (dynamic_cast<Component&>(*listener).IsActiveAndEnabled()) Guarded([&] { (listener->*notice)(other); });
    }
}

void Tell(const Collider& collider, const Rigidbody* body, Notice notice, Collider& other) {
    TellListeners(collider.Object(), notice, other);
    // When the body sits on the collider's own object, its listeners have heard already.
    if (body && &body->Object() != &collider.Object()) TellListeners(body->Object(), notice, other);
}

} // namespace

void Contacts::Update(LiveColliders colliders) {
    std::swap(current, previous);
    Find(colliders);
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
    };
    for (const Contact& contact : previous) {
        if (!holds(current, contact)) Announce(contact, Phase::Exit);
    }
    for (const Contact& contact : current) Announce(contact, holds(previous, contact) ? Phase::Stay : Phase::Enter);
}

void Contacts::Find(LiveColliders colliders) {
    current.clear();
    for (const auto& mover : colliders) {
        const Rigidbody* body = mover->body;
        if (!body) continue;
        for (const auto& other : colliders) {
            if (current.size() == kMostContacts) {
                // Logged once, until a step stays within the limit again.
                if (!std::exchange(refusing, true))
                    LogError("Colliders touch in more than {0} places at once: the further contacts are not announced",
                             kMostContacts);
                std::ranges::sort(current, {}, &Contact::Key);
                return;
            }
            // Colliders of one body are not paired with each other; this also skips the mover
            // itself.
            if (other->body == body) continue;
            // Each pair is taken once, lower serial first. Of 3 and 7, both with bodies, only
            // mover 3 adds it; if 3 has no body it is never a mover, so 7 adds it, still as 3 and
            // 7.
            if (mover->serial < other->serial) AddIfTouching(*mover, *other);
            else if (!other->body) AddIfTouching(*other, *mover);
        }
    }
    refusing = false;
    std::ranges::sort(current, {}, &Contact::Key);
}

void Contacts::AddIfTouching(LiveCollider& first, LiveCollider& second) {
    const bool isTrigger = first.collider.isTrigger || second.collider.isTrigger;
    // Two solid colliders need at least one dynamic side, but a trigger also hears of kinematic
    // bodies.
    if (!isTrigger && !first.IsDynamic() && !second.IsDynamic()) return;
    if (first.solid.IsWithin(isTrigger ? 0 : kRestingGap, second.solid))
        current.push_back({&first, &second, first.serial, second.serial, isTrigger});
}

void Contacts::Announce(const Contact& contact, Phase phase) {
    using Listener = ContactListener;
    // `Phase` is the index, so both lists must keep its order.
    constexpr std::array kOfTriggers{&Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit};
    constexpr std::array kOfCollisions{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                       &Listener::OnCollisionExit};
    if (!contact.first || !contact.second) return;
    const Notice notice = (contact.isTrigger ? kOfTriggers : kOfCollisions)[static_cast<std::size_t>(phase)];

    // The second still hears of it when a listener of the first has ended the contact.
    Collider& first = contact.first->collider;
    Collider& second = contact.second->collider;
    // Read before any listener runs, because one may empty `contact.second`.
    const Rigidbody* bodyOfSecond = contact.second->body;
    Tell(first, contact.first->body, notice, second);
    Tell(second, bodyOfSecond, notice, first);
}

} // namespace Engine
