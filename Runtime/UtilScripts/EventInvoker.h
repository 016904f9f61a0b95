#pragma once

#include "Engine/Scene/Component.h"

namespace ORV {

/// A list of events, raised by index, in turn, at random or all together.
class EventInvoker final : public Engine::Component {
public:
    std::vector<std::optional<Engine::Event<>>> events;
    bool logEventInvocations = false;
    bool logInvalidIndices = true;
    int lastInvokedIndex = -1; ///< Set once the event's listeners have run.

    void InvokeEvent(int index);
    void InvokeFirstEvent() { InvokeEvent(0); }
    void InvokeAllEvents();

    // These do nothing with an empty list. Next and previous wrap around.
    void InvokeLastEvent();
    void InvokeRandomEvent();
    void InvokeNextEvent();
    void InvokePreviousEvent();

    int GetEventCount() const { return Engine::CountOf(events); }
    int GetLastInvokedIndex() const { return lastInvokedIndex; }
    bool IsValidIndex(int index) const { return Engine::IsIndexOf(events, index); }

    void AddNewEvent();
    void RemoveEvent(int index);
    void ClearAllEvents();
    void DebugEventList() const;

    static void Describe(Engine::Type<EventInvoker>& type);

private:
    Engine::Logger Log() const { return {logEventInvocations, "EventInvoker: "}; }
    Engine::Logger IndexLog() const { return Engine::Logger(logInvalidIndices, "EventInvoker: ").IfOn(); }
};

} // namespace ORV
