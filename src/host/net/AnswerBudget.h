#pragma once

#include "host/data/Json.h"

#include <string>

namespace grellan {

// What an answer may grow to once parsed. Its bytes have a bound, but a few bytes each make a value, and each value a
// few words of memory and more in what is read from it, so an answer may hold no more than 64 Ki values alone and
// 128 Ki with the other answers under way. No answer that the game asks for holds more than a few thousand.
// The values count from the first that a parse makes until the budget goes: keep it while what is read from the
// tree is being made.
// One token, a number, text or key, is one value however long it is, and the reader holds it whole, twice, while it
// reads it. So no token may be longer than 64 KiB, counted from the end of the number, text or key before it: the
// longest in the shipped tables and the new player's town is a text of 284 bytes, and in the embedded server's answers
// an address of 54 bytes.
class AnswerBudget final : public ParseBudget {
public:
    static constexpr std::size_t MostValues = 1 << 16;
    static constexpr std::size_t MostValuesTogether = 2 * MostValues;
    static constexpr std::size_t MostTokenBytes = 1 << 16;

    // The address, without its user part, names the answer in the error.
    explicit AnswerBudget(std::string_view address);
    AnswerBudget(const AnswerBudget&) = delete;
    AnswerBudget& operator=(const AnswerBudget&) = delete;
    ~AnswerBudget();

    // Throws an OverBudget that names the address, once the values would pass either bound.
    void Take(std::size_t values) override;
    std::size_t LongestToken() const override { return MostTokenBytes; }
    // Throws an OverBudget that names the address.
    [[noreturn]] void RefuseToken(std::size_t byte) override;

private:
    std::string _address;
    std::size_t _values = 0;
    // Taken from what the answers hold together, a step ahead of the values
    std::size_t _held = 0;
};

} // namespace grellan
