#pragma once

#include "host/core/Logger.h"

namespace grellan {

// Writes to the host's log, from any thread. A second argument is a tag, not a format argument: "[tag] message".
class Log {
public:
    using Logger = grellan::Logger;

    static void Debug(const auto& message) { Logger::Info(Text(message)); }
    static void Warning(const auto& message) { Logger::Warning(Text(message)); }
    static void Error(const auto& message) { Logger::Error(Text(message)); }

    static void Debug(const auto& message, const auto& tag) { Debug(FormatMessage(message, tag)); }
    static void Warning(const auto& message, const auto& tag) { Warning(FormatMessage(message, tag)); }
    static void Error(const auto& message, const auto& tag) { Error(FormatMessage(message, tag)); }

    static std::string FormatMessage(const auto& message, const auto& tag)
    {
        return fmt::format("[{0}] {1}", Text(tag), Text(message));
    }

private:
    static std::string Text(const auto& value) { return fmt::format("{}", value); }
    static std::string Text(std::nullptr_t) { return {}; }
};

} // namespace grellan
