/*
 * Hands each wait to the `RunningRoutine` found through the waiter's promise; an operation instead
 * keeps its waiters itself until `Finish` resumes them.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scheduler.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() const {
    LogCurrentException();
    running->Stop();
}

void Routine::await_suspend(Handle waiter) { waiter.promise().running->Push(std::move(*this)); }

void RoutineHandle::Stop() const {
    if (running) running->Stop();
}

void Seconds::await_suspend(Routine::Handle waiter) const { waiter.promise().running->SleepFor(seconds); }

void EndOfFrame::await_suspend(Routine::Handle waiter) const { waiter.promise().running->SleepUntilEndOfFrame(); }

void AsyncOperation::Awaiter::await_suspend(Routine::Handle waiter) const {
    operation->waiters.emplace_back(waiter.promise().running);
}

void AsyncOperation::Finish() {
    done = true;
    // `done` is already set, so a resumed routine that awaits this operation again goes straight
    // on instead of joining a list that is not resumed again.
    for (const RoutineHandle& waiter : std::exchange(waiters, {})) {
        if (waiter.running) waiter.running->Resume();
    }
}

} // namespace Engine
