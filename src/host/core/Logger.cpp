#include "host/core/Logger.h"

#include "host/core/SecretSearch.h"
#include "host/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The values of the living LogSecrets
SecretSearch secrets;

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
    return secrets.Strike(std::move(text), Logger::Withheld);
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
    // The web requests take a scheme with one slash too, as in "https:/user:password@host".
    if (slash > 0 && text[slash - 1] == ':')
        return slash + 1;
    if (slash > 1 && text.substr(slash - 2, 3) == ":\\/")
        return slash + 1;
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

// Whether the text holds anything but printable ASCII: a byte below ' ', a DEL or any byte from 0x80 on. Nearly every
// entry holds none, so this looks at eight bytes at a time: a byte of x below n leaves its high bit set in
// (x - n per byte) & ~x, and a byte equal to b is a zero byte, below 1, of x ^ b. A borrow may set more bits, but only
// above such a byte.
bool MayNeedEscapes(std::string_view text)
{
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = Ones * 0x80;
    const auto below = [](std::uint64_t x, std::uint64_t byte) { return (x - Ones * byte) & ~x & Highs; };
    std::size_t at = 0;
    for (std::uint64_t x = 0; at + sizeof x <= text.size(); at += sizeof x) {
        std::memcpy(&x, text.data() + at, sizeof x);
        if ((x & Highs) | below(x, ' ') | below(x ^ (Ones * 0x7F), 1))
            return true;
    }
    return std::ranges::any_of(text.substr(at), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < ' ' || byte >= 0x7F;
    });
}

// The width of the well-formed UTF-8 character that starts here and the character, or a width of 0 where the byte
// begins none: an overlong form, a surrogate, a lone lead or following byte, or a byte that UTF-8 never uses.
std::pair<std::size_t, char32_t> CharacterAt(std::string_view text, std::size_t at)
{
    constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string_view rest = text.substr(at);
    const char32_t character = TakeCodePoint(rest);
    const std::size_t width = text.size() - at - rest.size();
    if (character == ReplacementCharacter && text.substr(at, Replacement.size()) != Replacement)
        return {0, character};
    return {width, character};
}

// The control characters, Unicode's line breaks, and its marks and overrides of direction, with which a viewer would
// show a line's characters in another order than they stand
bool IsWrittenEscaped(char32_t character)
{
    const auto within = [&](char32_t first, char32_t last) { return character >= first && character <= last; };
    return character < ' ' || within(0x7F, 0x9F) || within(0x2028, 0x2029) || character == 0x061C ||
           within(0x200E, 0x200F) || within(0x202A, 0x202E) || within(0x2066, 0x2069);
}

// A text from outside may hold line breaks and other control characters, with which a server would start a line of
// its own in the log or cut the entry short, and bytes that are no UTF-8, on which a strict reader of the log fails
// (and 0x9B begins a terminal's command). Each of those characters is written as its escape, and each byte that is no
// UTF-8 as "\xNN", so that one entry is one line of UTF-8. Hands each piece of what is written to the function, in
// order: a printable ASCII byte, a UTF-8 character as it stands or an escape, none of which a cut may split.
template <class Piece>
void EachWrittenPiece(std::string_view text, Piece&& piece)
{
    std::array<char, 8> escape{};
    const auto escaped = [&](const char* end) { piece(std::string_view(escape.data(), end)); };
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= ' ' && byte < 0x7F) {
            piece(text.substr(at++, 1));
            continue;
        }
        const auto [width, character] = byte < 0x80 ? std::pair<std::size_t, char32_t>{1, byte} : CharacterAt(text, at);
        if (width == 0) {
            escaped(fmt::format_to(escape.data(), "\\x{:02x}", byte));
            ++at;
            continue;
        }
        if (!IsWrittenEscaped(character)) {
            piece(text.substr(at, width));
            at += width;
            continue;
        }
        switch (character) {
        case '\n': piece("\\n"); break;
        case '\r': piece("\\r"); break;
        case '\t': piece("\\t"); break;
        case '\0': piece("\\0"); break;
        default: escaped(fmt::format_to(escape.data(), "\\u{:04x}", static_cast<unsigned>(character)));
        }
        at += width;
    }
}

// What the log writes of a text: its escapes, and a long text cut short. The cut keeps the head and the end, where a
// message says what failed, says how much of the middle it left out, and falls between two whole pieces: never inside
// an escape, which would then read as bytes the text never held, nor inside a character. A text that needs no escapes
// is printable ASCII, every byte of it a piece, and pays for neither.
std::string AsWritten(std::string text)
{
    constexpr std::string_view Note = " ... ({} bytes left out) ... ";
    const bool plain = !MayNeedEscapes(text);
    std::string written;
    if (plain) {
        written = std::move(text);
    } else {
        written.reserve(text.size());
        EachWrittenPiece(text, [&](std::string_view piece) { written += piece; });
    }
    if (written.size() <= Logger::LongestText)
        return written;
    // No more is left out than the whole, so the note is never longer than this.
    const std::size_t kept = Logger::LongestText - fmt::formatted_size(Note, written.size());
    std::size_t headEnd = kept / 2, tailStart = written.size() - (kept - kept / 2);
    if (!plain) {
        // The last end of a piece at or before the head's end, and the first start at or after the tail's
        std::size_t end = 0, lastHeadEnd = 0, firstTailStart = written.size();
        EachWrittenPiece(text, [&](std::string_view piece) {
            const std::size_t start = std::exchange(end, end + piece.size());
            if (end <= headEnd)
                lastHeadEnd = end;
            if (start >= tailStart && firstTailStart == written.size())
                firstTailStart = start;
        });
        headEnd = lastHeadEnd;
        tailStart = firstTailStart;
    }
    const std::string_view whole = written;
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
    LogEntry entry{level, AsWritten(WithoutUserParts(Strike(std::string(text)))), {}};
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
    secrets.Keep(_value);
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
    secrets.Forget(_value);
}

} // namespace grellan
