#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grellan {

// Finds many texts at once in one pass over a text, however long they are: each byte is a step of an automaton whose
// states are the patterns' beginnings, and a byte that no pattern goes on with falls back to the longest beginning
// that still fits. A '+' and a space are one symbol, as form encoding has them, and with anyCase so are both cases of
// each letter of the basic alphabet.
class PatternSearch {
public:
    explicit PatternSearch(bool anyCase);

    void Build(const std::vector<std::string>& patterns);
    bool IsEmpty() const { return _nodes.size() <= 1; }

    // Calls found(end, length) at each end of a pattern in the text, with the longest pattern that ends there.
    template <class Found>
    void Search(std::string_view text, Found&& found) const
    {
        std::int32_t state = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const unsigned char symbol = _symbols[static_cast<unsigned char>(text[at])];
            for (std::int32_t next = 0; state != 0; state = _nodes[state].fail) {
                if ((next = Next(state, symbol)) >= 0) {
                    state = next;
                    break;
                }
            }
            if (state == 0)
                state = _fromRoot[symbol];
            if (const std::uint32_t length = _nodes[state].longest)
                found(at + 1, length);
        }
    }

private:
    struct Edge {
        unsigned char symbol;
        std::int32_t to;
    };
    struct Node {
        std::int32_t fail = 0;
        // The longest pattern that the text read so far ends with, or 0
        std::uint32_t longest = 0;
        std::uint32_t firstEdge = 0, edgeCount = 0;
    };

    // The state after the symbol, or -1 where no pattern goes on with it
    std::int32_t Next(std::int32_t state, unsigned char symbol) const;

    std::array<unsigned char, 256> _symbols{};
    std::array<std::int32_t, 256> _fromRoot{};
    std::vector<Node> _nodes;
    std::vector<Edge> _edges;
};

// The log's kept secrets and the strike of them from a text. A server or a library that repeats a secret may have
// escaped any of its characters, in several ways at once and more than once, so the text is also read with its escapes
// undone, again and again while that may undo more, and each reading is searched for every secret.
class SecretSearch {
public:
    void Keep(std::string value);
    void Forget(const std::string& value);
    bool IsEmpty() const { return _values.empty(); }

    // The text with each form of a secret in it replaced by withheld, overlapping ones as one.
    std::string Strike(std::string text, std::string_view withheld) const;

private:
    void Build();

    // Each value once for each time it is kept
    std::vector<std::string> _values;
    // Secrets that hold letters and digits both, matched in any case, and the others
    PatternSearch _anyCase{true}, _exact{false};
};

} // namespace grellan
