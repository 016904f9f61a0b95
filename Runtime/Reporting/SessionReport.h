#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Types/Type.h"

// What the reporter keeps of a student's session. The tables give the keys of the report file, in order.
namespace ORV {

struct TaskPerformanceData {
    std::string taskId;
    std::string taskName;
    std::string experienceId;
    std::string experienceName;
    Engine::DateTime taskStartTime;
    Engine::DateTime taskEndTime;
    bool wasSuccessful = false;
    float durationSeconds = 0;
    int attemptCount = 0;
    std::string failureReason;
    Engine::OrderedMap<float> metrics;

    /// In seconds.
    double GetDuration() const { return taskEndTime - taskStartTime; }

    static void Describe(Engine::Type<TaskPerformanceData>& type);
};

using TaskPerformances = std::vector<std::shared_ptr<TaskPerformanceData>>;

struct ExperiencePerformanceData {
    std::string experienceId;
    std::string experienceName;
    std::string username;
    std::string sessionId;
    Engine::DateTime experienceStartTime;
    Engine::DateTime experienceEndTime;
    bool wasCompleted = false;
    float totalDurationSeconds = 0;
    TaskPerformances taskPerformances;

    /// A course's own record, which holds no task and closes as its first module opens its own: the modules'
    /// records tell how the course went. Not in the file.
    bool isCourse = false;

    /// Sets the end time, the duration and the outcome.
    void Close(Engine::DateTime endTime, bool completed);

    /// From 0 to 1; 0 without tasks.
    float GetSuccessRate() const;
    int GetTotalAttempts() const;

    static void Describe(Engine::Type<ExperiencePerformanceData>& type);
};

struct SessionReport {
    std::string username;
    std::string sessionId;
    Engine::DateTime sessionStartTime;
    Engine::DateTime sessionEndTime;
    std::vector<std::shared_ptr<ExperiencePerformanceData>> experiencePerformances; ///< In closing order.

    /// The tasks of every experience, in order.
    TaskPerformances AllTasks() const;

    /// In seconds.
    double GetTotalDuration() const { return sessionEndTime - sessionStartTime; }

    /// From 0 to 1; 0 without tasks.
    float GetOverallSuccessRate() const;
    int GetTotalAttempts() const;

    static void Describe(Engine::Type<SessionReport>& type);
};

} // namespace ORV
