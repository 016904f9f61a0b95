#pragma once

// The members' names appear in files, logs and uploaded records, so they must not change.
namespace ORV {

enum class TaskCompletionState { Success, SuccessWithError, Failure, FailureWithRetry, Timeout, Skipped };

enum class TaskMode { Guided, Evaluation, Explore, Practice };

/// `PassFail`, `Timer` and `Custom` all leave completion to signals and the time limit.
enum class TaskCompletionMode { PassFail, ValueCheck, Interaction, Timer, Custom };

/// A hint for designers, which changes nothing in a run.
enum class TaskType { Standard, ValueCheck, Checkpoint, Gate, Branch, Terminal };

enum class TransitionType { Success, Failure, Retry, Skip, Conditional };

enum class GateMode { AllRequired, CountRequired, AnyRequired, WeightedScore };

/// A skipped task is not successful, although a run carries on from it as from a success.
constexpr bool IsSuccessful(TaskCompletionState state) { return state <= TaskCompletionState::SuccessWithError; }

/// Nor is a skipped task a failure.
constexpr bool IsFailure(TaskCompletionState state) {
    return state >= TaskCompletionState::Failure && state <= TaskCompletionState::Timeout;
}

} // namespace ORV
