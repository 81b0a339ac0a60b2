#pragma once

#include "host/data/Fields.h"

#include <functional>

namespace grellan {

// Bends loosely typed values, such as the texts of a spreadsheet, into what a field of some type can read.
class ValueCast {
public:
    // Reads a value as the type and writes it out again; throws when the type refuses it.
    using RoundTrip = std::function<Value(const Value&)>;

    explicit ValueCast(RoundTrip roundTrip) : _roundTrip(std::move(roundTrip)) {}

    template <class T>
    static ValueCast To()
    {
        return ValueCast([](const Value& value) { return ToValue(FromValue<T>(value)); });
    }

    // For a whole field: a list or a map goes element by element, and a single value fills a list of one.
    Value AsField(const Value& value) const;
    // For an element: a map must name every field of its record, and an empty text counts as the number 0.
    Value AsElement(const Value& value) const;

private:
    Value AsList(const Value& value) const;
    Value AsDictionary(const Value& value) const;
    Value AsRecord(const Value& value) const;
    Value Convert(const Value& value) const;
    std::optional<Value> Try(const Value& value) const;
    ValueCast ForKey(const std::string& key) const;

    RoundTrip _roundTrip;
};

} // namespace grellan
