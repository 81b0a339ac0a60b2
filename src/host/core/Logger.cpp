#include "host/core/Logger.h"

#include "host/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <limits>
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

// The byte that two hexadecimal digits in either case stand for
std::optional<char> FromHex(std::string_view digits)
{
    constexpr std::size_t Width = 2;
    unsigned value = 0;
    if (digits.size() < Width)
        return std::nullopt;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + Width, value, 16);
    if (fault != std::errc() || end != digits.data() + Width)
        return std::nullopt;
    return static_cast<char>(value);
}

// An HTML numeric character reference, "&#43;" or "&#x2B;" in any case, for a byte: the byte and the reference's
// width, or a width of 0.
std::pair<char, std::size_t> FromEntity(std::string_view text)
{
    constexpr std::size_t MostDigits = 7;
    if (!text.starts_with("&#"))
        return {'\0', 0};
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    const std::size_t digitsStart = hex ? 3 : 2;
    const std::size_t semicolon = text.substr(0, digitsStart + MostDigits + 1).find(';', digitsStart);
    unsigned value = 0;
    if (semicolon == std::string_view::npos || semicolon == digitsStart)
        return {'\0', 0};
    const auto [end, fault] = std::from_chars(text.data() + digitsStart, text.data() + semicolon, value, hex ? 16 : 10);
    if (fault != std::errc() || end != text.data() + semicolon || value > std::numeric_limits<unsigned char>::max())
        return {'\0', 0};
    return {static_cast<char>(value), semicolon + 1};
}

// A kept value, and how it may stand in a text. A server or a library that repeats it may have escaped any of its
// bytes: percent-encoded in either case of hex, once or more than once, as a JSON \uXXXX, as an HTML character
// reference, or a slash as "\/"; and a form encoder writes a space as "+", which a form decoder reads back as a space.
// One that holds a digit as well as a letter is no word of any language, and is matched in any case of its letters,
// like a hex id printed in capitals.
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
        for (int byte = 0; byte < 256; ++byte)
            starts[byte] = IsEscape(static_cast<char>(byte)) || Same(static_cast<char>(byte), value.front());
    }

    // Letters of the basic alphabet alone, since a secret is matched byte by byte.
    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static bool IsEscape(char c) { return c == '%' || c == '\\' || c == '&'; }
    static bool IsSpace(char c) { return c == ' ' || c == '+'; }

    bool Same(char a, char b) const
    {
        return a == b || (anyCase && Lower(a) == Lower(b)) || (IsSpace(a) && IsSpace(b));
    }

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
            if (!IsEscape(text[at]))
                return 0;
            const auto [escaped, width] = Unescaped(text.substr(at), wanted);
            if (width == 0 || !Same(escaped, wanted))
                return 0;
            at += width;
        }
        return at - start;
    }

    // The byte that an escape at the start of the text stands for, and the escape's width; 0 when none starts there.
    // An escaped percent sign that stands for no wanted one may begin an escape of its own, as when a text was
    // percent-encoded twice ("%252B") or its percent-encoding then went into HTML ("&#37;2B").
    static std::pair<char, std::size_t> Unescaped(std::string_view text, char wanted)
    {
        auto [byte, width] = Once(text);
        while (width != 0 && byte == '%' && wanted != '%') {
            const auto inner = FromHex(text.substr(width));
            if (!inner)
                break;
            byte = *inner;
            width += 2;
        }
        return {byte, width};
    }

    static std::pair<char, std::size_t> Once(std::string_view text)
    {
        constexpr std::size_t PercentWidth = 3, JsonWidth = 6;
        if (text.starts_with('%')) {
            if (const auto byte = FromHex(text.substr(1)))
                return {*byte, PercentWidth};
        }
        if (text.starts_with("\\/"))
            return {'/', 2};
        if (text.starts_with("\\u00")) {
            if (const auto byte = FromHex(text.substr(4)))
                return {*byte, JsonWidth};
        }
        return FromEntity(text);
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

// What may stand in an address before its host: letters, digits, escapes, ':' and the signs that name no part.
bool InAuthority(char c)
{
    constexpr std::string_view Signs = "-._~%!$&'()*+,;=:";
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || Signs.find(c) != std::string_view::npos;
}

// Where the authority of an address starts in the text, after its "//" (or "\/\/", as JSON may write it), or npos.
std::size_t AuthorityAfter(std::string_view text, std::size_t slash)
{
    if (text.substr(slash, 2) == "//")
        return slash + 2;
    if (slash > 0 && text.substr(slash - 1, 4) == "\\/\\/")
        return slash + 3;
    return std::string_view::npos;
}

// The user part of an address, as in "https://user:password@host/", is written as "***": its password lets anyone
// in, and the name goes with it. The part ends at the last '@' before the host's end, as a browser reads it.
std::string WithoutUserParts(std::string text)
{
    if (text.find('@') == std::string::npos)
        return text;
    std::string written;
    std::size_t copied = 0;
    for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
        const std::size_t start = AuthorityAfter(text, slash);
        if (start == std::string::npos)
            continue;
        std::size_t end = start, userEnd = std::string::npos;
        for (; end < text.size() && (InAuthority(text[end]) || text[end] == '@'); ++end) {
            if (text[end] == '@')
                userEnd = end;
        }
        if (userEnd == std::string::npos || userEnd == start)
            continue;
        written.append(text, copied, start - copied).append("***");
        copied = userEnd;
        slash = userEnd;
    }
    if (copied == 0)
        return text;
    return written.append(text, copied);
}

// A control character, in one byte or as a two-byte character from U+0080 to U+009F, or 0 where none starts.
std::size_t ControlWidth(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < ' ' || byte == 0x7F)
        return 1;
    constexpr unsigned char Lead = 0xC2, First = 0x80, Last = 0x9F;
    if (byte == Lead && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        return next >= First && next <= Last ? 2 : 0;
    }
    return 0;
}

// Whether a byte below ' ', a DEL or the lead byte of U+0080 to U+009F stands in the text. Nearly every entry holds
// none, so this looks at eight bytes at a time: a byte of x below n leaves its high bit set in (x - n per byte) & ~x,
// and a byte equal to b is a zero byte, below 1, of x ^ b. A borrow may set more bits, but only above such a byte.
bool MayHoldAControl(std::string_view text)
{
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = Ones * 0x80;
    const auto below = [](std::uint64_t x, std::uint64_t byte) { return (x - Ones * byte) & ~x & Highs; };
    std::size_t at = 0;
    for (std::uint64_t x = 0; at + sizeof x <= text.size(); at += sizeof x) {
        std::memcpy(&x, text.data() + at, sizeof x);
        if (below(x, ' ') | below(x ^ (Ones * 0x7F), 1) | below(x ^ (Ones * 0xC2), 1))
            return true;
    }
    return std::ranges::any_of(text.substr(at), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < ' ' || byte == 0x7F || byte == 0xC2;
    });
}

// A text from outside may hold line breaks and other control characters, with which a server would start a line of
// its own in the log or cut the entry short. Each is written as its escape, so that one entry is one line.
std::string Escaped(std::string text)
{
    if (!MayHoldAControl(text))
        return text;
    std::string escaped;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t width = ControlWidth(text, at);
        if (width == 0) {
            escaped += text[at++];
            continue;
        }
        const char32_t control =
            width == 1 ? static_cast<unsigned char>(text[at]) : static_cast<unsigned char>(text[at + 1]);
        switch (control) {
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        case '\0': escaped += "\\0"; break;
        default: escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(control));
        }
        at += width;
    }
    return escaped;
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
    LogEntry entry{level, Shortened(Escaped(WithoutUserParts(Strike(std::string(text))))), {}};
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
