#pragma once

#include "host/core/Routine.h"
#include "host/data/Json.h"

namespace grellan {

// Turns the text of an answer into a record.
class IJsonParser {
public:
    virtual ~IJsonParser() = default;

    // Nothing for an empty text or null. Throws when the text is not such a record, or holds more than the budget
    // allows; the budget is told of the tree's values as they are made. The text must last until the record is made.
    template <class T>
    Task<std::optional<T>> DeserializeObject(std::string_view text, ParseBudget* budget = nullptr) const
    {
        const Value tree = co_await Parse(text, budget);
        co_return FromValue<std::optional<T>>(tree, {.strict = false});
    }

protected:
    virtual Task<Value> Parse(std::string_view text, ParseBudget* budget) const = 0;
};

// Parses long texts on a worker. Envelopes then pick the types of their data by name; see PolymorphicConverter.
class JsonParserPolymorph final : public IJsonParser {
    Task<Value> Parse(std::string_view text, ParseBudget* budget) const override;
};

} // namespace grellan
