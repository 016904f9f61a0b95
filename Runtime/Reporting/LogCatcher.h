#pragma once

#include "Engine/Scene/Singleton.h"
#include "Engine/UI/TextDisplay.h"

namespace ORV {

/// Copies the log into a file in the data folder, and its latest messages onto a display. A world keeps
/// one catcher of each type derived from this, across scene loads, and each writes a file of its own.
/// A catcher type derives from `Engine::Singleton<Itself, LogCatcher>`.
class LogCatcher : public Engine::SingletonBase {
public:
    int keepXMessages = 5;
    Engine::Ref<Engine::TextDisplay> output;
    std::string logFileNamePrefix = "Log_";
    Engine::LogLevel logLevelToCatch = Engine::LogLevel::Log;

    /// Only leaves a mark in the file: every message is written at once.
    void FlushLog();
    std::string GetLogFilePath() const { return IsInitialized() ? logFilePath : "Not initialized"; }

    static void Describe(Engine::Type<LogCatcher>& type);

protected:
    LogCatcher() = default;

    void OnSetUp() override;
    void OnDuplicate(Engine::Component& kept) override;

private:
    void OnStart() override;

    bool IsInitialized() const { return !logFilePath.empty(); }
    void InitializeLogFile();
    void HandleLog(const Engine::LogMessage& message);
    void Mirror(const std::string& entry);

    int messages = 0; ///< Counted on the display since it was last emptied.
    std::string logFilePath;
};

} // namespace ORV
