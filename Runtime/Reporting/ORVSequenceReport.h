#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/TextDisplay.h"

namespace ORV {

class ORVSequenceManager;
struct SequenceCompletionData;
struct TaskCompletionData;

/// Sits beside a sequence manager. It shows the run's clock and its completed tasks, and at the end shows
/// and saves a plain-text report.
class ORVSequenceReport final : public Engine::Component {
public:
    bool generateReportOnComplete = true;
    bool saveToFile = true;
    std::string reportFilePrefix = "sequence_report";

    Engine::Ref<Engine::TextDisplay> currentTimeDisplay;
    Engine::Ref<Engine::TextDisplay> reportDisplay;

    static void Describe(Engine::Type<ORVSequenceReport>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnSequenceStarted();
    void OnTaskCompleted(const TaskCompletionData& completion);
    void OnSequenceCompleted();

    void GenerateReport(const SequenceCompletionData& run);
    void SaveReportToFile() const;
    /// A name, task or reason from outside stays on its line: controls are escaped as the log escapes them.
    void AddLine(const std::string& line);
    std::string GetTaskName(const std::string& taskId) const;
    float ElapsedTime() const;

    Engine::Ref<ORVSequenceManager> sequenceManager;
    std::string reportBuilder;
};

} // namespace ORV
