#include "host/core/Logger.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <mutex>
#include <thread>

namespace grellan {

namespace {

constexpr std::array Prefixes = {"", "warning: ", "error: ", "exception: "};
constexpr int TraceDepth = 16;

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> errorCount;
std::atomic<LogLevel> echoLevel = LogLevel::Log;
std::mutex waitingMutex;
std::vector<LogEntry> waiting;
bool notifying = false;

std::string StackTrace()
{
    std::array<void*, TraceDepth> frames{};
    const int count = backtrace(frames.data(), TraceDepth);
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int i = 1; lines && i < count; ++i) {
        // Without the folder, which may hold the player's name.
        const std::string_view line = lines.get()[i];
        trace.append(line.substr(line.rfind('/') + 1)).push_back('\n');
    }
    return trace;
}

void Notify(const LogEntry& entry)
{
    if (std::exchange(notifying, true))
        return;
    Guarded([&] { Logger::Written(entry); });
    notifying = false;
}

} // namespace

void Logger::Write(LogLevel level, std::string_view text)
{
    if (level >= echoLevel)
        std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], text).c_str(), stderr);

    LogEntry entry{level, std::string(text), {}};
    if (level >= LogLevel::Error) {
        ++errorCount;
        entry.stackTrace = StackTrace();
    }
    if (std::this_thread::get_id() == mainThread)
        return Notify(entry);
    const std::lock_guard lock(waitingMutex);
    waiting.push_back(std::move(entry));
}

int Logger::ErrorCount()
{
    return errorCount;
}

void Logger::SetEchoLevel(LogLevel level)
{
    echoLevel = level;
}

void Logger::Deliver()
{
    std::vector<LogEntry> entries;
    {
        const std::lock_guard lock(waitingMutex);
        entries.swap(waiting);
    }
    for (const LogEntry& entry : entries)
        Notify(entry);
}

} // namespace grellan
