#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Routine.h"

namespace Engine {

class Scheduler;

/// A started routine, with the chain of routines that it is waiting for.
class RunningRoutine final : public Referable {
public:
    explicit RunningRoutine(Scheduler& scheduler) : scheduler(scheduler) {}

    /// Delayed calls go on while their object is inactive.
    bool survivesDeactivation = false;

    void Push(Routine routine);
    void SleepFor(float seconds);
    void SleepUntilEndOfFrame();

    // Either may free this.
    void Resume();
    void Stop();

private:
    friend class Scheduler;

    bool CanGoOn() const;
    void Free();

    Scheduler& scheduler;
    std::list<RunningRoutine>::iterator place;
    std::vector<Routine> chain; ///< The last one runs.
    bool executing = false;
    bool stopped = false;
};

/// Owns a world's routines and wakes them. A sleeping routine costs nothing per frame.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    /// It begins at its first `Resume`.
    RunningRoutine& Add(Routine routine);

    /// Called as the frame begins, so that no wait started during a frame can end in it.
    void CollectDue();
    void ResumeDue();
    void ResumeEndOfFrame();

    int Count() const { return static_cast<int>(routines.size()); }

private:
    friend class RunningRoutine;

    struct Sleeper {
        double wakeTime;
        std::uint64_t turn;
        Ref<RunningRoutine> routine;
    };

    static bool WakesLater(const Sleeper& a, const Sleeper& b);
    void Sleep(RunningRoutine& routine, float seconds);

    const Clock& clock;
    std::list<RunningRoutine> routines;
    std::vector<Sleeper> sleepers; ///< A heap, the earliest first.
    std::vector<Ref<RunningRoutine>> due;
    std::vector<Ref<RunningRoutine>> endOfFrame;
    std::uint64_t turns = 0;
};

} // namespace Engine
