#include "host/core/Logger.h"

#include "host/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace grellan {

namespace {

constexpr std::array Prefixes = {"", "warning: ", "error: ", "exception: "};
constexpr int TraceDepth = 16;
constexpr std::size_t ShortestSecret = 6;

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> errorCount;
std::atomic<LogLevel> echoLevel = LogLevel::Log;
std::mutex waitingMutex;
std::vector<LogEntry> waiting;
bool notifying = false;
std::shared_mutex secretsMutex;
// Longest first, so that a secret that holds another goes whole. A value kept twice is here twice.
std::vector<std::string> secrets;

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

std::string Strike(std::string text)
{
    const std::shared_lock lock(secretsMutex);
    for (const std::string& secret : secrets) {
        if (text.find(secret) != std::string::npos)
            text = ReplaceAll(std::move(text), secret, Logger::Withheld);
    }
    return text;
}

std::string Shortened(std::string text)
{
    if (text.size() <= Logger::LongestText)
        return text;
    std::size_t end = Logger::LongestText;
    // Not inside a character
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    const std::size_t leftOut = text.size() - end;
    text.resize(end);
    return text + fmt::format(" ... ({} more bytes left out)", leftOut);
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
    LogEntry entry{level, Shortened(Strike(std::string(text))), {}};
    if (level >= echoLevel)
        std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], entry.text).c_str(), stderr);
    if (level >= LogLevel::Error) {
        ++errorCount;
        entry.stackTrace = Strike(StackTrace());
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

LogSecret::LogSecret(std::string value) : _value(std::move(value))
{
    if (_value.size() < ShortestSecret) {
        _value.clear();
        return;
    }
    const std::lock_guard lock(secretsMutex);
    const auto longer = [](const std::string& a, const std::string& b) { return a.size() > b.size(); };
    secrets.insert(std::ranges::upper_bound(secrets, _value, longer), _value);
}

LogSecret& LogSecret::operator=(LogSecret&& other) noexcept
{
    if (this != &other) {
        LogSecret forgotten(std::move(*this));
        _value = std::exchange(other._value, {});
    }
    return *this;
}

LogSecret::~LogSecret()
{
    if (_value.empty())
        return;
    const std::lock_guard lock(secretsMutex);
    if (const auto found = std::ranges::find(secrets, _value); found != secrets.end())
        secrets.erase(found);
}

} // namespace grellan
