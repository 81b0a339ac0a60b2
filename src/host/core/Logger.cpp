#include "host/core/Logger.h"

#include "host/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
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

// A kept value, and how it may stand in a text. A server or a library that repeats it may have escaped any of its
// bytes: percent-encoded in either case of hex, as a JSON \uXXXX, or a slash as "\/". One that holds a digit as well as
// a letter is no word of any language, and is matched in any case of its letters, like a hex id printed in capitals.
struct Secret {
    std::string value;
    bool anyCase = false;
    // The bytes that may begin it, in any of its forms.
    std::array<bool, 256> starts{};

    explicit Secret(std::string kept) : value(std::move(kept))
    {
        const auto has = [&](int (*test)(int)) {
            return std::ranges::any_of(value, [&](unsigned char c) { return test(c) != 0; });
        };
        anyCase = has(&isdigit) && has(&isalpha);
        const auto mayStart = [&](char c) { starts[static_cast<unsigned char>(c)] = true; };
        for (const char escape : {'%', '\\'})
            mayStart(escape);
        mayStart(value.front());
        if (anyCase) {
            mayStart(Lower(value.front()));
            mayStart(Upper(value.front()));
        }
    }

    // Letters of the basic alphabet alone, since a secret is matched byte by byte.
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    bool Same(char a, char b) const { return a == b || (anyCase && Lower(a) == Lower(b)); }

    // The length of the form of the secret that starts here, or 0.
    std::size_t MatchAt(std::string_view text, std::size_t start) const
    {
        std::size_t at = start;
        for (const char wanted : value) {
            if (at == text.size())
                return 0;
            if (Same(text[at], wanted)) {
                ++at;
                continue;
            }
            if (text[at] != '%' && text[at] != '\\')
                return 0;
            const auto [escaped, width] = Unescaped(text.substr(at));
            if (width == 0 || !Same(escaped, wanted))
                return 0;
            at += width;
        }
        return at - start;
    }

    // The byte that an escape at the start of the text stands for, and the escape's width; 0 when none starts there.
    static std::pair<char, std::size_t> Unescaped(std::string_view text)
    {
        const auto hex = [](std::string_view digits) -> std::optional<char> {
            unsigned value = 0;
            const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            if (fault != std::errc() || end != digits.data() + digits.size())
                return std::nullopt;
            return static_cast<char>(value);
        };
        constexpr std::size_t PercentWidth = 3, JsonWidth = 6;
        if (text.size() >= PercentWidth && text[0] == '%') {
            if (const auto byte = hex(text.substr(1, 2)))
                return {*byte, PercentWidth};
        }
        if (text.starts_with("\\/"))
            return {'/', 2};
        if (text.size() >= JsonWidth && text.starts_with("\\u00")) {
            if (const auto byte = hex(text.substr(4, 2)))
                return {*byte, JsonWidth};
        }
        return {'\0', 0};
    }
};

// Longest first, so that a secret that holds another goes whole. A value kept twice is here twice.
std::vector<Secret> secrets;
// The bytes that may begin one of them
std::array<bool, 256> startsASecret{};

void NoteStarts()
{
    startsASecret = {};
    for (const Secret& secret : secrets) {
        for (std::size_t byte = 0; byte < startsASecret.size(); ++byte)
            startsASecret[byte] = startsASecret[byte] || secret.starts[byte];
    }
}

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
    if (secrets.empty())
        return text;
    std::string struck;
    std::size_t copied = 0;
    const auto isStart = [](char c) { return startsASecret[static_cast<unsigned char>(c)]; };
    for (auto at = std::ranges::find_if(text, isStart); at != text.end(); at = std::find_if(at, text.end(), isStart)) {
        const std::size_t start = at - text.begin();
        std::size_t length = 0;
        for (const Secret& secret : secrets) {
            if (secret.starts[static_cast<unsigned char>(*at)] && (length = secret.MatchAt(text, start)) != 0)
                break;
        }
        if (length == 0) {
            ++at;
            continue;
        }
        struck.append(text, copied, start - copied).append(Logger::Withheld);
        copied = start + length;
        at += static_cast<std::ptrdiff_t>(length);
    }
    if (copied == 0)
        return text;
    return struck.append(text, copied);
}

bool InsideACharacter(std::string_view text, std::size_t at)
{
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// Keeps the head and the end, where a message says what failed, and says how much of the middle it left out.
std::string Shortened(std::string text)
{
    constexpr std::string_view Note = " ... ({} bytes left out) ... ";
    if (text.size() <= Logger::LongestText)
        return text;
    // No more is left out than the whole, so the note is never longer than this.
    const std::size_t kept = Logger::LongestText - fmt::formatted_size(Note, text.size());
    std::size_t headEnd = kept / 2, tailStart = text.size() - (kept - kept / 2);
    while (InsideACharacter(text, headEnd))
        --headEnd;
    while (InsideACharacter(text, tailStart))
        ++tailStart;
    const std::string_view whole = text;
    return fmt::format("{}{}{}", whole.substr(0, headEnd), fmt::format(Note, tailStart - headEnd),
                       whole.substr(tailStart));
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
    const auto longer = [](std::size_t a, std::size_t b) { return a > b; };
    secrets.insert(
        std::ranges::upper_bound(secrets, _value.size(), longer, [](const Secret& s) { return s.value.size(); }),
        Secret(_value));
    NoteStarts();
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
    if (const auto found = std::ranges::find(secrets, _value, &Secret::value); found != secrets.end())
        secrets.erase(found);
    NoteStarts();
}

} // namespace grellan
