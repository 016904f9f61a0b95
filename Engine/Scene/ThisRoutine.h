#pragma once

#include "Engine/Scene/Scheduler.h"

namespace Engine {

/// Gives a routine its own handle, without waiting. `StartRoutine` returns it only at the first wait,
/// which is too late if a listener that the routine calls before then may want to stop it.
class ThisRoutine : public std::suspend_always {
public:
    bool await_suspend(Routine::Handle waiter) {
        handle = RoutineHandle(waiter.promise().running);
        return false;
    }

    RoutineHandle await_resume() const { return handle; }

private:
    RoutineHandle handle;
};

} // namespace Engine
