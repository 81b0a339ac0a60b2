#pragma once

#include "host/data/Fields.h"

namespace grellan {

// Told of the values that a parse makes as it makes them, so that a text of many tiny values can be refused before its
// tree fills the machine, and of a token too long to be read, which one value of a huge number or text would be.
// It ends the parse by throwing an OverBudget.
class ParseBudget {
public:
    virtual void Take(std::size_t values) = 0;
    // The most bytes that a token may take: the reader holds each number, text or key whole while it reads it.
    virtual std::size_t LongestToken() const = 0;
    // Called, and must throw, once a token that starts at this byte is past LongestToken.
    [[noreturn]] virtual void RefuseToken(std::size_t byte) = 0;

protected:
    ~ParseBudget() = default;
};

// A text that is well formed, but holds more than it may.
class OverBudget : public Error {
public:
    using Error::Error;
};

// Throws on malformed or absurdly nested text, on a number past the range of a double, and when the budget refuses,
// which for a token is while it is being read. The message never quotes the text, which may hold secrets.
Value ParseJson(std::string_view text, ParseBudget* budget = nullptr);
// Compact UTF-8 that ParseJson always accepts.
std::string PrintJson(const Value& value);

// The same trees in JSON's binary form. Maps come back sorted by key.
Value ParseCbor(std::string_view bytes);
std::string PrintCbor(const Value& value);

// Unknown keys are ignored; missing keys leave their fields as constructed.
template <class T>
T FromJson(std::string_view text)
{
    return FromValue<T>(ParseJson(text), {.strict = false});
}

template <class T>
std::string ToJson(const T& record, const Writing& writing = {})
{
    return PrintJson(ToValue(record, writing));
}

} // namespace grellan
