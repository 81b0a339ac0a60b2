#include "framework/kit/data/ValueCast.h"

#include "framework/Log.h"
#include "framework/text/ParseUtils.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"

namespace grellan {

namespace {

std::string Spelled(const Value& value)
{
    return value.IsText() ? value.AsText() : PrintJson(value);
}

// What else a single value may mean: a text as a number or a flag, and those as a text.
std::optional<Value> OtherReading(const Value& value)
{
    if (value.IsNumber() || value.IsBool())
        return Spelled(value);
    if (!value.IsText())
        return std::nullopt;
    const std::string& text = value.AsText();
    if (const auto integer = ParseNumber<std::int64_t>(text))
        return *integer;
    if (const auto real = ParseNumber<double>(text))
        return *real;
    if (const auto flag = ParseUtils::ParseBool(text))
        return *flag;
    return std::nullopt;
}

} // namespace

Value ValueCast::AsField(const Value& value) const
{
    // Only a container gives back as little as it was given.
    if (!value.IsMap() && Try(Value::List()) == Value::List())
        return AsList(value.IsList() ? value : Value::List({value}));
    if (value.IsMap() && Try(Value::Map()) == Value::Map())
        return AsDictionary(value);
    return Convert(value);
}

Value ValueCast::AsElement(const Value& value) const
{
    if (value.IsMap())
        return AsRecord(value);
    const bool isBlankNumber = value == Value("") && Try(0).value_or(Value()).IsNumber();
    return Convert(isBlankNumber ? Value(0) : value);
}

Value ValueCast::AsList(const Value& value) const
{
    const ValueCast element([this](const Value& item) { return _roundTrip(Value::List({item})).Items().at(0); });
    Value list = Value::List();
    for (const Value& item : value.Items())
        list.Add(element.AsElement(item));
    return list;
}

Value ValueCast::AsDictionary(const Value& value) const
{
    Value map = Value::Map();
    for (const auto& [key, item] : value.Entries())
        map.Set(key, ForKey(key).AsElement(item));
    return map;
}

Value ValueCast::AsRecord(const Value& value) const
{
    Value record = _roundTrip(Value::Map());
    for (auto& [name, field] : record.Entries()) {
        const Value* given = value.Find(name);
        if (!given)
            throw Error("The record lacks its field {}", name);
        if (given->IsNull())
            continue;
        try {
            field = ForKey(name).Convert(*given);
            Log::Debug(Spelled(field));
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }
    return record;
}

Value ValueCast::Convert(const Value& value) const
{
    if (auto asGiven = Try(value))
        return *asGiven;
    const Value meant = OtherReading(value).value_or(value);
    const Value converted = _roundTrip(meant);
    if (converted.GetKind() == Value::Kind::Integer && meant.IsNumber() && converted.AsDouble() != meant.AsDouble())
        throw Error("{} does not fit a whole number", Spelled(value));
    return converted;
}

std::optional<Value> ValueCast::Try(const Value& value) const
{
    try {
        return _roundTrip(value);
    } catch (const Error&) {
        return std::nullopt;
    }
}

ValueCast ValueCast::ForKey(const std::string& key) const
{
    return ValueCast([this, key](const Value& item) -> Value { return _roundTrip(Value::Map({{key, item}}))[key]; });
}

} // namespace grellan
