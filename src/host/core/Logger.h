#pragma once

#include "host/core/Event.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace grellan {

enum class LogLevel { Log, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Log;
    std::string text;
    // For errors and exceptions: the calls that led to the entry.
    std::string stackTrace;
};

// The host's log. Any thread may write; entries go to standard error at once and to listeners on the main thread.
// Before anyone sees an entry, its secrets are struck, so is the user part of each address in it, its control
// characters, Unicode's line breaks and its controls of direction are escaped and each byte that is no UTF-8 written
// as "\xNN", so that each entry is one line of UTF-8 whatever a server sent, and a long text is cut short.
class Logger {
public:
    // What stands in the place of a secret.
    static constexpr std::string_view Withheld = "(withheld)";
    // A longer text keeps its head and its end, and a note in their place says how many bytes of the middle it lost.
    static constexpr std::size_t LongestText = 4096;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Log, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

    // Raised for every entry, except those that its own listeners write.
    static inline HubEvent<const LogEntry&> Written;

    // Errors and exceptions of this process so far.
    static int ErrorCount();
    // Entries below this level are kept off standard error; listeners still hear them.
    static void SetEchoLevel(LogLevel level);
    // Hands the entries of other threads to the listeners.
    static void Deliver();
};

// Keeps a text out of the log for as long as it lives: wherever it stands in an entry's text or stack trace, the
// entry shows Logger::Withheld instead. For tokens, and for anything else that would let a reader act as the player.
// It is struck also where a server repeats it escaped, any of its characters in any of these forms, mixed and more
// than once: percent-encoded, as JSON escapes, as HTML character references, and a space and a "+" each for the
// other as forms write them; and, when it holds letters and digits both, in any case of its letters.
// A value shorter than six bytes is not kept, since it would strike ordinary words.
class LogSecret {
public:
    LogSecret() = default;
    explicit LogSecret(std::string value);
    LogSecret(LogSecret&& other) noexcept : _value(std::exchange(other._value, {})) {}
    LogSecret& operator=(LogSecret&& other) noexcept;
    ~LogSecret();

private:
    std::string _value;
};

// The dispatch boundary: an exception ends the call, is logged, and the frame goes on.
template <class Function>
bool Guarded(Function&& function)
{
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Logger::Exception(exception);
        return false;
    }
}

} // namespace grellan
