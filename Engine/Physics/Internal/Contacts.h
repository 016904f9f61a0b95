#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "Engine/Physics/Internal/LiveCollider.h"

namespace Engine {

/// Remembers which colliders touch, and turns the changes into notices for each `ContactListener`.
class Contacts {
public:
    /// Far above what any lesson holds, so that colliders piled on one another cannot fill the memory with their
    /// contacts: the further ones are not announced.
    static constexpr std::size_t kMostContacts = 10'000;

    /// Sends the exits, then the entries and stays. Listeners may change the list, which is read first.
    void Update(LiveColliders colliders);

private:
    struct Contact {
        Ref<LiveCollider> first, second;
        std::uint64_t firstSerial, secondSerial;
        bool isTrigger;

        auto Key() const { return std::tuple(firstSerial, secondSerial, isTrigger); }
    };

    enum class Phase { Enter, Stay, Exit };

    void Find(LiveColliders colliders);
    void AddIfTouching(LiveCollider& first, LiveCollider& second);
    static void Announce(const Contact& contact, Phase phase);

    // Both sorted by key.
    std::vector<Contact> current;
    std::vector<Contact> previous;
    bool refusing = false; ///< Since the first contact that found no room, until all find room again.
};

} // namespace Engine
