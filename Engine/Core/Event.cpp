#include "Engine/Core/Event.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

/// The events being raised right now, outermost first; it is what stops a loop in the wiring.
class Nesting {
public:
    /// Once the bound has been hit, no event may re-enter itself until the outermost raise is over:
    /// a loop with two branches would otherwise take for ever to unwind.
    bool Enter(const EventBase* event) {
        if (depth == kBound && !overflowed) {
            overflowed = true;
            LogError("Events are nested {0} deep, so this one is dropped. Is there a loop in the wiring?", kBound);
            return false;
        }
        if (overflowed && (depth == raising.size() || std::count(raising.begin(), raising.begin() + depth, event) > 0))
            return false;
        raising[depth++] = event;
        return true;
    }

    void Leave() {
        if (--depth == 0) overflowed = false;
    }

private:
    static constexpr std::size_t kBound = 256;
    static constexpr std::size_t kRoomToLog = 4;

    std::array<const EventBase*, kBound + kRoomToLog> raising{};
    std::size_t depth = 0;
    bool overflowed = false;
};

constinit Nesting nesting;

} // namespace

void EventBase::Remove(const Referable* owner) {
    if (listeners) std::erase_if(Edit(), [&](const Listener& it) { return !it.authored && it.owner == owner; });
}

int EventBase::Count() const {
    return static_cast<int>(std::ranges::count_if(Listeners(), [](const Listener& it) { return it.owner != nullptr; }));
}

int EventBase::AuthoredCount() const {
    return static_cast<int>(std::ranges::count(Listeners(), true, &Listener::authored));
}

void EventBase::Insert(Listener listener) {
    std::vector<Listener>& list = Edit();
    const auto place = listener.authored ? std::ranges::find(list, false, &Listener::authored) : list.end();
    list.insert(place, std::move(listener));
}

std::span<const EventBase::Listener> EventBase::Listeners() const {
    return listeners ? std::span<const Listener>(*listeners) : std::span<const Listener>();
}

void EventBase::Deliver(const void* const* arguments) const {
    const auto asRaised = listeners;
    if (!nesting.Enter(this)) return;
    for (const Listener& listener : *asRaised) {
        if (Referable* owner = listener.owner) Guarded([&] { listener.callback->Call(*owner, arguments); });
    }
    nesting.Leave();
}

std::vector<EventBase::Listener>& EventBase::Edit() {
    if (listeners.use_count() != 1) {
        const auto shared = Listeners();
        listeners = std::make_shared<std::vector<Listener>>(shared.begin(), shared.end());
    }
    std::erase_if(*listeners, [](const Listener& it) { return !it.authored && !it.owner; });
    return *listeners;
}

} // namespace Engine
