#pragma once

#include "host/data/Fields.h"

namespace grellan {

// Throws on malformed or absurdly nested text. The message never quotes the text, which may hold secrets.
Value ParseJson(std::string_view text);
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
