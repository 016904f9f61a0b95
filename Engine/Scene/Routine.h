#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class RunningRoutine;

/// Work that spans frames: a coroutine that `Component::StartRoutine` runs to its first wait. It can
/// wait for `Seconds`, `NextFrame`, `EndOfFrame`, an `AsyncOperation` or another `Routine`.
///
/// It ends when the object that started it is deactivated or destroyed, and never resumes once the
/// component whose member it is has gone.
///
/// Take parameters by value, and never make a routine of a lambda with captures: both would dangle.
/// Name an aggregate or a lambda before passing it inside `co_await`; g++ 12 destroys such a
/// temporary twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;

        template <class Self, class... Parameters>
        requires std::derived_from<std::remove_cvref_t<Self>, Referable>
        explicit promise_type(Self& self, const Parameters&...) : memberOf(&self), isMember(true) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        Ref<const Referable> memberOf;
        bool isMember = false;
        RunningRoutine* running = nullptr;
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

    ~Routine() {
        if (handle) handle.destroy();
    }

    // Waiting for a routine runs it as part of the waiter, so the two stop together.
    bool await_ready() const { return !handle; }
    void await_suspend(Handle waiter);
    void await_resume() const {}

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A routine that the waiting routine receives a value from: `std::string pin = co_await FetchPIN();`. It is
/// made of the routine and the place where that routine leaves its value; the place is shared, so that neither
/// side can outlive it. A routine that ends without leaving one gives a default value.
template <class T>
class [[nodiscard]] RoutineWithResult {
public:
    RoutineWithResult(Routine routine, std::shared_ptr<T> result)
        : routine(std::move(routine)), result(std::move(result)) {}

    bool await_ready() const { return routine.await_ready(); }
    void await_suspend(Routine::Handle waiter) { routine.await_suspend(waiter); }
    T await_resume() const { return result ? std::move(*result) : T(); }

private:
    Routine routine;
    std::shared_ptr<T> result;
};

/// Names a started routine, or a delayed call. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running(running) {}

    bool IsRunning() const { return running != nullptr; }

    /// Safe at any time. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class AsyncOperation;
    friend class Component;

    Ref<RunningRoutine> running;
};

/// Waits in scaled time, and always at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds(seconds) {}

    void await_suspend(Routine::Handle waiter) const;

private:
    float seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

/// Waits until this frame's late updates are over.
class EndOfFrame : public std::suspend_always {
public:
    EndOfFrame() noexcept {} // NOLINT(modernize-use-equals-default): not an aggregate; see `Routine`.

    void await_suspend(Routine::Handle waiter) const;
};

/// Work of the engine that takes frames, such as a scene load. A routine waits for a `shared_ptr` to
/// one; a null or finished one is no wait.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<AsyncOperation> operation) : operation(std::move(operation)) {}

        bool await_ready() const { return !operation || operation->done; }
        void await_suspend(Routine::Handle waiter) const;
        void await_resume() const {}

    private:
        std::shared_ptr<AsyncOperation> operation;
    };

protected:
    /// Resumes the waiting routines before it returns. Call it at the start of a frame.
    void Finish();

private:
    std::vector<RoutineHandle> waiters;
    bool done = false;
};

template <std::derived_from<AsyncOperation> Operation>
AsyncOperation::Awaiter operator co_await(const std::shared_ptr<Operation>& operation) {
    return AsyncOperation::Awaiter(operation);
}

} // namespace Engine
