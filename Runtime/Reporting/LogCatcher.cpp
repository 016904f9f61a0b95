#include "Runtime/Reporting/LogCatcher.h"

#include "Engine/Services/Files.h"

namespace ORV {

using namespace Engine;

void LogCatcher::FlushLog() {
    if (!IsInitialized()) return;
    try {
        Use<Files>().Append(logFilePath, Format("--- Manual flush at {0} ---\n", DateTime::Now()));
    } catch (const FileError& error) {
        if (output) output->text += Format("FLUSH ERROR: {0}\n", error.what());
    }
}

void LogCatcher::Describe(Type<LogCatcher>& type) {
    type.Field("keepXMessages", &LogCatcher::keepXMessages)
        .Tooltip("How many messages the display collects before it is emptied");
    type.Field("output", &LogCatcher::output).Tooltip("Optional display of the latest messages");
    type.Field("logFileNamePrefix", &LogCatcher::logFileNamePrefix);
    type.Field("logLevelToCatch", &LogCatcher::logLevelToCatch)
        .Tooltip("The most verbose level that is caught; exceptions always are");

    type.Operation("FlushLog", &LogCatcher::FlushLog);
    type.Operation("GetLogFilePath", &LogCatcher::GetLogFilePath);
}

void LogCatcher::OnSetUp() {
    InitializeLogFile();
    LogStream::Current().onMessage.Add(this, &LogCatcher::HandleLog);
}

void LogCatcher::OnDuplicate(Component& kept) {
    LogInfo("[{0}] Duplicate found in scene — destroying self (keeping instance from {1})", GetType().name,
            kept.Object().GetScene().Name());
}

void LogCatcher::OnStart() {
    InitializeLogFile();
    ShowText(output, "Output \n");
}

void LogCatcher::InitializeLogFile() {
    if (IsInitialized()) return;
    try {
        const DateTime now = DateTime::Now();
        const std::string name = Format("{0}{1:yyyyMMdd_HHmmss}.txt", logFileNamePrefix, now);
        logFilePath = Use<Files>().WriteNew(name, Format("Log File Created: {0}\n\n", now));
        LogInfo("Log file initialized: {0}", logFilePath);
    } catch (const FileError& error) {
        LogError("Failed to initialize log file: {0}", error.what());
    }
}

void LogCatcher::HandleLog(const LogMessage& message) {
    const bool isException = message.level == LogLevel::Exception;
    if (!isException && message.level > logLevelToCatch) return;
    const std::string entry = message.text + "\n" + (isException ? message.stackTrace + "\n" : "");
    if (output) Mirror(entry);
    try {
        if (IsInitialized()) Use<Files>().Append(logFilePath, entry);
    } catch (const FileError&) {
        // Logging this would only bring it back here.
    }
}

void LogCatcher::Mirror(const std::string& entry) {
    if (++messages > keepXMessages) {
        output->text.clear();
        messages = 0;
    }
    output->text += entry;
}

} // namespace ORV
