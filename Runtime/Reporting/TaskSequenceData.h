#pragma once

#include <string>
#include <vector>

#include "Engine/Types/Type.h"

// The body of an upload. The service relies on every key, and on their order.
namespace ORV {

struct SequenceInfo {
    std::string name;
    std::string description;
    std::string timestamp;
    std::string mode; ///< "Guided", "Evaluation" or "Explore".

    static void Describe(Engine::Type<SequenceInfo>& type);
};

struct SequenceMetrics {
    float totalDuration = 0;
    std::string startTime;
    std::string endTime;
    std::string completionStatus; ///< "Completed", "Failed" or "Abandoned".
    int totalAttempts = 0;

    static void Describe(Engine::Type<SequenceMetrics>& type);
};

struct EnvironmentInfo {
    std::string platform;
    std::string deviceType;
    std::string version;

    static void Describe(Engine::Type<EnvironmentInfo>& type);
};

struct HintRecord {
    std::string hintType;
    std::string timestamp;

    static void Describe(Engine::Type<HintRecord>& type);
};

struct TaskMetrics {
    float accuracy = 0;
    float completionPercentage = 0;
    int totalErrors = 0;
    bool assistanceRequired = false;
    std::vector<HintRecord> hints;

    static void Describe(Engine::Type<TaskMetrics>& type);
};

struct TaskAttempt {
    int attemptNumber = 0;
    std::string startTime;
    std::string endTime;
    float duration = 0;
    std::string result; ///< "Success" or "Failure".
    std::string failureReason;

    static void Describe(Engine::Type<TaskAttempt>& type);
};

struct PartPlacement {
    std::string partId;
    std::string partName;
    bool correctPosition = false;
    bool correctOrientation = false;
    std::string placementTime;
    int attemptCount = 0;
    int validButIncorrectPlacements = 0;
    int invalidPlacements = 0;

    static void Describe(Engine::Type<PartPlacement>& type);
};

struct TaskData {
    std::string taskId;
    std::string taskName;
    std::string taskType; ///< "Assessment", "Guided", "Exploration" or "Training".
    std::string startTime;
    std::string completionTime;
    float duration = 0;
    std::string status; ///< "Completed" or "Failed".
    TaskMetrics metrics;
    std::vector<TaskAttempt> attempts;
    std::vector<PartPlacement> partPlacements;

    static void Describe(Engine::Type<TaskData>& type);
};

struct TaskSequenceData {
    std::string sessionId;
    std::string userId;
    SequenceInfo sequenceInfo;
    SequenceMetrics sequenceMetrics;
    EnvironmentInfo environmentInfo;
    std::vector<TaskData> tasks;

    static void Describe(Engine::Type<TaskSequenceData>& type);
};

} // namespace ORV
