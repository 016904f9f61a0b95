/*
 * Raises events from a list by position, at random, or in turn. The different ways of choosing an
 * event all end in `InvokeEvent`, which checks the index and the entry and then records the index
 * in `lastInvokedIndex`. Next and previous step from that index and wrap around at the ends, so
 * removing or clearing events has to adjust it as well.
 */
#include "Runtime/UtilScripts/EventInvoker.h"

#include "Engine/Core/Random.h"

namespace ORV {

using namespace Engine;

void EventInvoker::InvokeEvent(int index) {
    if (!IsValidIndex(index)) {
        return IndexLog().Warning("Cannot invoke event at index {0}. Valid range is 0 to {1}", index,
                                  GetEventCount() - 1);
    }
    if (!events[index]) return IndexLog().Warning("Event at index {0} is null", index);
    Log().Info("Invoking event at index {0}", index);
    events[index]->Raise();
    // Reached only after a raise: a bad index or a null entry returns earlier and leaves the
    // position as it was. Listeners still see the earlier index while they run.
    lastInvokedIndex = index;
}

void EventInvoker::InvokeAllEvents() {
    // The count is read on each pass, so the loop follows a list that a listener makes longer or
    // shorter. Null entries are passed over with a warning.
    for (int index = 0; index < GetEventCount(); ++index) InvokeEvent(index);
}

// Last by position in the list, not the one invoked most recently.
void EventInvoker::InvokeLastEvent() {
    if (!events.empty()) InvokeEvent(GetEventCount() - 1);
}

void EventInvoker::InvokeRandomEvent() {
    if (!events.empty()) InvokeEvent(Random::Int(0, GetEventCount()));
}

void EventInvoker::InvokeNextEvent() {
    // With 3 events, -1 gives 0 and so starts at the first, while 2 wraps to 0. The inner
    // remainder brings back an index beyond the end: 7 becomes 1, then 2. An empty list must be
    // kept out, as it would mean a remainder by zero.
    if (!events.empty()) InvokeEvent((lastInvokedIndex % GetEventCount() + 1) % GetEventCount());
}

void EventInvoker::InvokePreviousEvent() {
    // Both 0 and -1 step to the last entry: with 3 events either gives 2, while 2 gives 1.
    if (!events.empty()) InvokeEvent((lastInvokedIndex > 0 ? lastInvokedIndex : GetEventCount()) - 1);
}

void EventInvoker::AddNewEvent() {
    // `std::in_place` builds an event inside the new entry, so it is not one of the null entries
    // that `InvokeEvent` refuses.
    events.emplace_back(std::in_place);
    Log().Info("Added new event at index {0}", GetEventCount() - 1);
}

void EventInvoker::RemoveEvent(int index) {
    if (!IsValidIndex(index)) return IndexLog().Warning("Cannot remove event at index {0}. Invalid index.", index);
    events.erase(events.begin() + index);
    // Keeps the position on the same event after the shift: at 2, removing 0 makes it 1. If the
    // event at 2 itself goes, the position also becomes 1, and next then raises whatever moved up
    // into 2.
    if (lastInvokedIndex >= index) --lastInvokedIndex;
    Log().Info("Removed event at index {0}", index);
}

void EventInvoker::ClearAllEvents() {
    events.clear();
    // With -1, the first `InvokeNextEvent` after new events are added begins at index 0.
    lastInvokedIndex = -1;
    Log().Info("Cleared all events");
}

void EventInvoker::DebugEventList() const {
    LogInfo("EventInvoker Debug Info:");
    LogInfo("  Total Events: {0}", GetEventCount());
    LogInfo("  Last Invoked Index: {0}", lastInvokedIndex);
    for (int index = 0; index < GetEventCount(); ++index) {
        if (events[index]) LogInfo("  Event {0}: {1} persistent listeners", index, events[index]->AuthoredCount());
        else LogInfo("  Event {0}: NULL", index);
    }
}

void EventInvoker::Describe(Type<EventInvoker>& type) {
    type.Field("events", &EventInvoker::events);
    type.Field("logEventInvocations", &EventInvoker::logEventInvocations);
    type.Field("logInvalidIndices", &EventInvoker::logInvalidIndices);
    type.Field("lastInvokedIndex", &EventInvoker::lastInvokedIndex).Tooltip("Where next and previous go on from");

    type.Operation("InvokeEvent", &EventInvoker::InvokeEvent);
    type.Operation("InvokeFirstEvent", &EventInvoker::InvokeFirstEvent);
    type.Operation("InvokeLastEvent", &EventInvoker::InvokeLastEvent);
    type.Operation("InvokeAllEvents", &EventInvoker::InvokeAllEvents);
    type.Operation("InvokeRandomEvent", &EventInvoker::InvokeRandomEvent);
    type.Operation("InvokeNextEvent", &EventInvoker::InvokeNextEvent);
    type.Operation("InvokePreviousEvent", &EventInvoker::InvokePreviousEvent);
    type.Operation("GetEventCount", &EventInvoker::GetEventCount);
    type.Operation("GetLastInvokedIndex", &EventInvoker::GetLastInvokedIndex);
    type.Operation("IsValidIndex", &EventInvoker::IsValidIndex);
    type.Operation("AddNewEvent", &EventInvoker::AddNewEvent);
    type.Operation("RemoveEvent", &EventInvoker::RemoveEvent);
    type.Operation("ClearAllEvents", &EventInvoker::ClearAllEvents);
    type.Operation("DebugEventList", &EventInvoker::DebugEventList);
    type.Command("Debug Event List", &EventInvoker::DebugEventList);
}

} // namespace ORV
