/*
 * Sends each message to the current `LogStream`, or to standard error while there is none;
 * `Guarded` and `Logger` end up here too.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <exception>

#include "Engine/Core/StackTrace.h"

namespace Engine {

void WriteLog(LogLevel level, std::string text) {
    if (!LogStream::Exists()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    LogStream::Current().onMessage.Raise(
        {level, std::move(text), level == LogLevel::Exception ? CurrentStackTrace() : ""});
}

void LogCurrentException() {
    try {
        // Rethrowing recovers the exception's type; with none in flight it would terminate.
        throw;
    } catch (const std::exception& exception) {
        WriteLog(LogLevel::Exception, LogLine("{0}: {1}", SimpleNameOf(typeid(exception)), exception.what()));
    } catch (...) {
        WriteLog(LogLevel::Exception, "An exception of an unknown type");
    }
}

// Joined after formatting, so braces in `text` are not read again.
void Logger::Write(LogLevel level, const std::string& text) const { WriteLog(level, LogLine(tag, subject) + text); }

} // namespace Engine
