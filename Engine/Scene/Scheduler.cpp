#include "Engine/Scene/Scheduler.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

/// Ninety frames of 1/90 s must end a wait of one second, whichever way they were rounded.
constexpr double kRounding = 1e-5;

} // namespace

void RunningRoutine::Push(Routine routine) {
    routine.handle.promise().running = this;
    chain.push_back(std::move(routine));
}

void RunningRoutine::SleepFor(float seconds) { scheduler.Sleep(*this, seconds); }

void RunningRoutine::SleepUntilEndOfFrame() { scheduler.endOfFrame.emplace_back(this); }

// A loop rather than one coroutine resuming the next, so that no number of nested routines that finish
// at once can overflow the stack.
void RunningRoutine::Resume() {
    executing = true;
    while (CanGoOn()) {
        const std::size_t depth = chain.size();
        const Routine::Handle current = chain.back().handle;
        current.resume();
        if (current.done()) {
            chain.pop_back();
        } else if (chain.size() == depth && !stopped) {
            executing = false;
            return;
        }
    }
    Free();
}

void RunningRoutine::Stop() {
    stopped = true;
    Expire();
    if (!executing) Free();
}

bool RunningRoutine::CanGoOn() const {
    return !stopped && !chain.empty() && std::ranges::all_of(chain, [](const Routine& routine) {
        return !routine.handle.promise().isMember || routine.handle.promise().memberOf;
    });
}

void RunningRoutine::Free() {
    Expire();
    while (!chain.empty()) chain.pop_back();
    scheduler.routines.erase(place);
}

RunningRoutine& Scheduler::Add(Routine routine) {
    RunningRoutine& running = routines.emplace_back(*this);
    running.place = std::prev(routines.end());
    running.Push(std::move(routine));
    return running;
}

void Scheduler::CollectDue() {
    while (!sleepers.empty() && sleepers.front().wakeTime <= clock.now + kRounding) {
        std::ranges::pop_heap(sleepers, WakesLater);
        due.push_back(sleepers.back().routine);
        sleepers.pop_back();
    }
}

void Scheduler::ResumeDue() {
    for (const Ref<RunningRoutine>& routine : due) {
        if (routine) routine->Resume();
    }
    due.clear();
}

void Scheduler::ResumeEndOfFrame() {
    due.swap(endOfFrame);
    ResumeDue();
}

bool Scheduler::WakesLater(const Sleeper& a, const Sleeper& b) {
    return std::tie(a.wakeTime, a.turn) > std::tie(b.wakeTime, b.turn);
}

void Scheduler::Sleep(RunningRoutine& routine, float seconds) {
    // Stopped routines stay in the heap until they are due, unless they come to outnumber the rest.
    if (sleepers.size() > 2 * routines.size() + 64) {
        std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.routine; });
        std::ranges::make_heap(sleepers, WakesLater);
    }
    sleepers.push_back({clock.now + (seconds > 0 ? seconds : 0), turns++, &routine});
    std::ranges::push_heap(sleepers, WakesLater);
}

} // namespace Engine
