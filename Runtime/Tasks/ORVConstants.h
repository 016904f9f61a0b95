/*
 * Holds shared default values and event names as inline constants, so that code including them
 * uses one definition of each.
 */
#pragma once

namespace ORV::ORVConstants {

inline constexpr const char* DEFAULT_TASK_NAME_PREFIX = "Task";
inline constexpr const char* DEFAULT_FAILURE_PORT = "default";
// A new TaskNodeData takes this as its tolerance until an author sets another.
inline constexpr float DEFAULT_VALUE_TOLERANCE = 0.1f;
inline constexpr float DEFAULT_STABILIZATION_TIME = 2;

inline constexpr const char* EVENT_TASK_STARTED = "TaskStarted";
inline constexpr const char* EVENT_TASK_COMPLETED = "TaskCompleted";
inline constexpr const char* EVENT_SEQUENCE_STARTED = "SequenceStarted";
inline constexpr const char* EVENT_SEQUENCE_COMPLETED = "SequenceCompleted";
inline constexpr const char* EVENT_CHECKPOINT_REACHED = "CheckpointReached";

} // namespace ORV::ORVConstants
