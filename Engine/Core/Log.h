#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Text.h"

namespace Engine {

enum class LogLevel { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogLevel level = LogLevel::Log;
    std::string text;
    std::string stackTrace; ///< Exceptions only.
};

/// Every message of a world, in order.
class LogStream : public Ambient<LogStream> {
public:
    Event<LogMessage> onMessage;
};

/// Text that code has made fit for the log itself, such as lines that it joins on purpose from texts that
/// `LogLine` made, or a stack trace. The log writes it as it stands.
struct Verbatim {
    std::string text;

    const std::string& ToText() const { return text; }
};

/// `Format` for the log. The pattern is the code's own, and keeps its line breaks. The text of every argument
/// but a `Verbatim` one is escaped (`EscapeControls`): a name, a path or an answer from outside could otherwise
/// forge a line of its own or steer the terminal that shows the log, and the log file holds the same text.
template <class... Args>
std::string LogLine(std::string_view pattern, const Args&... args) {
    const std::array<Detail::FormatArgument, sizeof...(Args)> arguments{
        Detail::FormatArgument{&args, [](const void* value, std::string_view style) -> std::string {
                                   const Args& argument = *static_cast<const Args*>(value);
                                   if constexpr (std::same_as<Args, Verbatim>) return argument.text;
                                   else return EscapeControls(ToText(argument, style));
                               }}...};
    return Detail::Format(pattern, arguments);
}

/// Writes `text` as it stands: make it with `LogLine`. Without a world the message goes to standard error.
void WriteLog(LogLevel level, std::string text);

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... args) {
    WriteLog(LogLevel::Log, LogLine(pattern, args...));
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... args) {
    WriteLog(LogLevel::Warning, LogLine(pattern, args...));
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... args) {
    WriteLog(LogLevel::Error, LogLine(pattern, args...));
}

/// Only inside a `catch` block.
void LogCurrentException();

/// Runs code that the engine does not control. An exception is logged, and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException();
    }
}

/// A component's voice in the log: a switch and a tag. Make one per message, from a private member:
///
///     Engine::Logger Log() const { return {logEvents, "[{0}] ", taskName}; }
///
/// Information follows the switch, and is not even formatted while it is off. Warnings and errors are
/// always written, unless they come through `IfOn()`.
class Logger {
public:
    /// `subject` takes the place of `{0}` in the tag. Neither text is copied.
    Logger(bool on, std::string_view tag = {}, std::string_view subject = {}) : on(on), tag(tag), subject(subject) {}

    template <class... Args>
    void Info(std::string_view pattern, const Args&... args) const {
        if (on) Write(LogLevel::Log, LogLine(pattern, args...));
    }

    template <class... Args>
    void Warning(std::string_view pattern, const Args&... args) const {
        if (problemsOn) Write(LogLevel::Warning, LogLine(pattern, args...));
    }

    template <class... Args>
    void Error(std::string_view pattern, const Args&... args) const {
        if (problemsOn) Write(LogLevel::Error, LogLine(pattern, args...));
    }

    /// The same voice, with warnings and errors following the switch too. Meant for a warning or error
    /// that narrates what the component does, such as a signal it refused, for whoever switched the log on.
    /// What a designer must mend, a missing collaborator or a bad setting, is written whatever the switch.
    Logger IfOn() const {
        Logger switched = *this;
        switched.problemsOn = on;
        return switched;
    }

    /// The same voice, whatever the switch says. Meant for information that is written even with the log
    /// switched off: what an editor command was asked to show, or a line that others wait for in the log.
    /// A component uses this rather than the free `LogInfo`, so that all it writes comes through `Log()`.
    Logger Always() const { return {true, tag, subject}; }

private:
    void Write(LogLevel level, const std::string& text) const;

    bool on;
    bool problemsOn = true;
    std::string_view tag;
    std::string_view subject;
};

} // namespace Engine
