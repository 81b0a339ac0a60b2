#include "host/core/SecretSearch.h"

#include "host/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>

namespace grellan {

namespace {

// How many times a text is read with its escapes undone, at most. A proxy that encodes an encoded query, then a JSON
// writer, then an HTML page make three; each reading costs one pass over the text.
constexpr int MostReadings = 8;
constexpr std::size_t ShortestForm = 6;
using Offset = std::uint32_t;

bool BeginsAnEscape(char c)
{
    return c == '%' || c == '\\' || c == '&';
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What a decimal or hexadecimal digit stands for
char32_t DigitValue(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// Exactly this many hexadecimal digits at the start of the text, in either case
std::optional<char32_t> Hex(std::string_view text, std::size_t width)
{
    if (text.size() < width || !std::all_of(text.begin(), text.begin() + width, &IsHexDigit))
        return std::nullopt;
    char32_t value = 0;
    for (const char c : text.substr(0, width))
        value = value * 16 + DigitValue(c);
    return value;
}

bool IsCharacter(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// "%" and two hexadecimal digits: any byte
std::size_t ReadPercent(std::string_view text, std::string& read)
{
    const auto byte = Hex(text.substr(1), 2);
    if (!byte)
        return 0;
    read += static_cast<char>(*byte);
    return 3;
}

// JSON's escapes: "\u" and four hexadecimal digits, two of them for a character beyond the first 65,536, and the
// escapes of one letter
std::size_t ReadJson(std::string_view text, std::string& read)
{
    constexpr std::string_view Letters = "\"\\/bfnrt", Bytes = "\"\\/\b\f\n\r\t";
    if (text.size() < 2)
        return 0;
    if (const std::size_t letter = Letters.find(text[1]); letter != std::string_view::npos) {
        read += Bytes[letter];
        return 2;
    }
    constexpr std::size_t Width = 6;
    const auto unit = text.starts_with("\\u") ? Hex(text.substr(2), 4) : std::nullopt;
    if (!unit)
        return 0;
    if (*unit >= 0xD800 && *unit <= 0xDBFF) {
        const std::string_view rest = text.substr(Width);
        const auto low = rest.starts_with("\\u") ? Hex(rest.substr(2), 4) : std::nullopt;
        if (!low || *low < 0xDC00 || *low > 0xDFFF)
            return 0;
        AppendCodePoint(read, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        return 2 * Width;
    }
    if (!IsCharacter(*unit))
        return 0;
    AppendCodePoint(read, *unit);
    return Width;
}

// HTML's character references, read as a browser reads them: "&#" and decimal digits or "&#x" and hexadecimal ones,
// leading zeros and all, for any character, and the named ones of the characters that HTML itself escapes. The ";"
// that ends one may be left out, but for "&apos;".
std::size_t ReadHtml(std::string_view text, std::string& read)
{
    constexpr std::pair<std::string_view, char> Named[] = {
        {"&amp", '&'}, {"&lt", '<'}, {"&gt", '>'}, {"&quot", '"'},
        {"&AMP", '&'}, {"&LT", '<'}, {"&GT", '>'}, {"&QUOT", '"'},
    };
    const auto ended = [&](std::size_t width) { return text.substr(width).starts_with(';') ? width + 1 : width; };
    for (const auto& [name, byte] : Named) {
        if (text.starts_with(name)) {
            read += byte;
            return ended(name.size());
        }
    }
    if (text.starts_with("&apos;")) {
        read += '\'';
        return 6;
    }
    if (!text.starts_with("&#"))
        return 0;
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    const std::size_t first = hex ? 3 : 2;
    const auto isDigit = [&](char c) { return hex ? IsHexDigit(c) : c >= '0' && c <= '9'; };
    std::size_t end = first;
    char32_t codePoint = 0;
    // Past the last character the number stays there, however many digits follow.
    constexpr char32_t Beyond = 0x110000;
    for (; end < text.size() && isDigit(text[end]); ++end)
        codePoint = std::min<char32_t>(codePoint * (hex ? 16 : 10) + DigitValue(text[end]), Beyond);
    if (end == first || !IsCharacter(codePoint))
        return 0;
    AppendCodePoint(read, codePoint);
    return ended(end);
}

// Reads the escape that starts the text onto read, and gives its width, or 0 where none starts.
std::size_t ReadEscape(std::string_view text, std::string& read)
{
    switch (text.front()) {
    case '%': return ReadPercent(text, read);
    case '\\': return ReadJson(text, read);
    case '&': return ReadHtml(text, read);
    default: return 0;
    }
}

bool MayHoldAnEscape(std::string_view text)
{
    return std::ranges::any_of(std::string_view("%\\&"),
                               [&](char c) { return std::memchr(text.data(), c, text.size()) != nullptr; });
}

// A text with its escapes undone, and for each of its bytes where the byte or the escape that gave it starts in the
// text as the log was given it, with one more for that text's end. Bytes of one character share their start.
struct Reading {
    std::string text;
    std::vector<Offset> from;
};

// Reads each escape of the text once. from is that text's map, or empty when it is the text as given.
Reading ReadOnce(std::string_view text, const std::vector<Offset>& from)
{
    const auto origin = [&](std::size_t at) { return from.empty() ? static_cast<Offset>(at) : from[at]; };
    Reading reading;
    reading.text.reserve(text.size());
    reading.from.reserve(text.size() + 1);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t width = BeginsAnEscape(text[at]) ? ReadEscape(text.substr(at), reading.text) : 0;
        if (width == 0)
            reading.text += text[at];
        reading.from.resize(reading.text.size(), origin(at));
        at += std::max<std::size_t>(width, 1);
    }
    reading.from.push_back(origin(text.size()));
    return reading;
}

// The secret as written, and as read with its escapes undone: a secret that holds "%41" is struck also where a
// server that never escaped that part wrote it beside escapes of its own, since the reading of the text undoes both.
std::vector<std::string> FormsOf(const std::string& value)
{
    std::vector<std::string> forms{value};
    for (int i = 0; i < MostReadings && MayHoldAnEscape(forms.back()); ++i) {
        Reading reading = ReadOnce(forms.back(), {});
        if (reading.text.size() == forms.back().size())
            break;
        forms.push_back(std::move(reading.text));
    }
    std::erase_if(forms, [](const std::string& form) { return form.size() < ShortestForm; });
    return forms;
}

// Whether a secret is no word of any language, and so is struck in any case of its letters, like a hex id in capitals
bool IsNoWord(std::string_view value)
{
    const auto has = [&](int (*test)(int)) {
        return std::ranges::any_of(value, [&](unsigned char c) { return test(c) != 0; });
    };
    return has(&isdigit) && has(&isalpha);
}

} // namespace

PatternSearch::PatternSearch(bool anyCase)
{
    for (int byte = 0; byte < 256; ++byte) {
        const bool capital = byte >= 'A' && byte <= 'Z';
        _symbols[byte] = byte == '+' ? ' ' : anyCase && capital ? byte - 'A' + 'a' : byte;
    }
    _nodes.resize(1);
}

std::int32_t PatternSearch::Next(std::int32_t state, unsigned char symbol) const
{
    constexpr std::uint32_t FewEdges = 8;
    const Node& node = _nodes[state];
    const auto first = _edges.begin() + node.firstEdge, last = first + node.edgeCount;
    const auto found =
        node.edgeCount <= FewEdges
            ? std::find_if(first, last, [&](const Edge& e) { return e.symbol == symbol; })
            : std::lower_bound(first, last, symbol, [](const Edge& e, unsigned char s) { return e.symbol < s; });
    return found != last && found->symbol == symbol ? found->to : -1;
}

void PatternSearch::Build(const std::vector<std::string>& patterns)
{
    // A tree of the patterns' beginnings first, then the fall-backs in order of depth, then the edges in one list.
    std::vector<std::vector<Edge>> children(1);
    std::vector<std::uint32_t> depth(1), ends(1);
    const auto child = [&](std::int32_t node, unsigned char symbol) {
        const auto found = std::ranges::find(children[node], symbol, &Edge::symbol);
        return found == children[node].end() ? -1 : found->to;
    };
    for (const std::string& pattern : patterns) {
        std::int32_t node = 0;
        for (const char c : pattern) {
            const unsigned char symbol = _symbols[static_cast<unsigned char>(c)];
            std::int32_t next = child(node, symbol);
            if (next < 0) {
                next = static_cast<std::int32_t>(children.size());
                children[node].push_back({symbol, next});
                children.emplace_back();
                depth.push_back(depth[node] + 1);
                ends.push_back(0);
            }
            node = next;
        }
        ends[node] = depth[node];
    }

    _nodes.assign(children.size(), {});
    _edges.clear();
    _fromRoot.fill(0);
    std::deque<std::int32_t> queue;
    for (const Edge& edge : children[0]) {
        _fromRoot[edge.symbol] = edge.to;
        queue.push_back(edge.to);
    }
    for (; !queue.empty(); queue.pop_front()) {
        const std::int32_t node = queue.front();
        Node& built = _nodes[node];
        built.longest = ends[node] != 0 ? ends[node] : _nodes[built.fail].longest;
        for (const Edge& edge : children[node]) {
            std::int32_t fallBack = built.fail;
            while (fallBack != 0 && child(fallBack, edge.symbol) < 0)
                fallBack = _nodes[fallBack].fail;
            const std::int32_t next = fallBack == 0 ? _fromRoot[edge.symbol] : child(fallBack, edge.symbol);
            _nodes[edge.to].fail = next == edge.to ? 0 : next;
            queue.push_back(edge.to);
        }
    }
    for (std::size_t node = 0; node < children.size(); ++node) {
        std::ranges::sort(children[node], {}, &Edge::symbol);
        _nodes[node].firstEdge = static_cast<std::uint32_t>(_edges.size());
        _nodes[node].edgeCount = static_cast<std::uint32_t>(children[node].size());
        _edges.insert(_edges.end(), children[node].begin(), children[node].end());
    }
}

void SecretSearch::Keep(std::string value)
{
    _values.push_back(std::move(value));
    Build();
}

void SecretSearch::Forget(const std::string& value)
{
    if (const auto found = std::ranges::find(_values, value); found != _values.end())
        _values.erase(found);
    Build();
}

void SecretSearch::Build()
{
    std::vector<std::string> anyCase, exact;
    // Each form by its own letters: "%53unflower" read is "Sunflower", a word.
    for (const std::string& value : _values) {
        for (std::string& form : FormsOf(value))
            (IsNoWord(form) ? anyCase : exact).push_back(std::move(form));
    }
    _anyCase.Build(anyCase);
    _exact.Build(exact);
}

std::string SecretSearch::Strike(std::string text, std::string_view withheld) const
{
    if (_values.empty())
        return text;
    // The offsets of a reading are 32 bits; no text the game writes comes near.
    if (text.size() >= std::numeric_limits<Offset>::max())
        return std::string(withheld);

    // Where a struck part that starts at each byte ends, at the furthest; filled once the first is found
    std::vector<Offset> reach;
    const auto search = [&](std::string_view read, const std::vector<Offset>& from) {
        const auto found = [&](std::size_t end, std::size_t length) {
            if (reach.empty())
                reach.assign(text.size() + 1, 0);
            if (from.empty()) {
                reach[end - length] = std::max(reach[end - length], static_cast<Offset>(end));
                return;
            }
            // A part that ends inside the bytes of one escaped character ends after the escape.
            std::size_t after = end;
            while (after < read.size() && from[after] == from[end - 1])
                ++after;
            Offset& furthest = reach[from[end - length]];
            furthest = std::max(furthest, from[after]);
        };
        for (const PatternSearch* patterns : {&_anyCase, &_exact}) {
            if (!patterns->IsEmpty())
                patterns->Search(read, found);
        }
    };

    search(text, {});
    // What one reading undoes may make an escape of what stands beside it ("%2541", "\&quot;"), so the text is read
    // again while that changes it.
    Reading reading;
    std::string_view read = text;
    for (int i = 0; i < MostReadings && MayHoldAnEscape(read); ++i) {
        Reading next = ReadOnce(read, reading.from);
        if (next.text.size() == read.size())
            break;
        search(next.text, next.from);
        reading = std::move(next);
        read = reading.text;
    }
    if (reach.empty())
        return text;

    std::string struck;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (reach[at] <= at) {
            ++at;
            continue;
        }
        std::size_t end = reach[at];
        for (std::size_t inside = at + 1; inside < end; ++inside)
            end = std::max<std::size_t>(end, reach[inside]);
        struck.append(text, copied, at - copied).append(withheld);
        copied = at = end;
    }
    return struck.append(text, copied);
}

} // namespace grellan
