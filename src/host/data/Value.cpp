#include "host/data/Value.h"

#include "host/core/Lists.h"
#include "host/core/Math.h"
#include "host/core/Strings.h"

#include <array>
#include <set>
#include <utility>

namespace grellan {

namespace {

constexpr std::array KindNames = {"nothing", "a flag", "a number", "a number", "a text", "a list", "a map"};

// File names are shared by thousands of values and never change, so each is stored once for the process.
const std::string* Intern(std::string_view file)
{
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(file);
    return found != names.end() ? &*found : &*names.emplace(file).first;
}

} // namespace

// Goes through the shortest decimal form, so that 0.1f is written as 0.1 and not as 0.10000000149.
Value::Value(float number) : _kind(Kind::Real), _real(number)
{
    std::array<char, 32> digits{};
    std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr, _real);
}

Value Value::List(std::vector<Value> items)
{
    Value list;
    list._kind = Kind::List;
    list._items = std::move(items);
    return list;
}

Value Value::Map()
{
    Value map;
    map._kind = Kind::Map;
    return map;
}

Value Value::Map(std::initializer_list<Entry> entries)
{
    Value map = Map();
    map._entries = entries;
    return map;
}

Value Value::Word(std::string word)
{
    Value value("");
    if (word == "true" || word == "false")
        value = word == "true";
    else if (const auto integer = ParseNumber<std::int64_t>(word))
        value = *integer;
    else if (const auto real = ParseNumber<double>(word))
        value = *real;
    value._text = std::move(word);
    return value;
}

std::string_view Value::KindName() const
{
    return KindNames[static_cast<int>(_kind)];
}

bool Value::AsBool() const
{
    Expect(IsBool(), "true or false");
    return _integer != 0;
}

int Value::AsInt() const
{
    return Saturate(AsInt64());
}

std::int64_t Value::AsInt64() const
{
    Expect(IsNumber(), "a number");
    return _kind == Kind::Integer ? _integer : Saturate<std::int64_t>(_real);
}

float Value::AsFloat() const
{
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

double Value::AsDouble() const
{
    Expect(IsNumber(), "a number");
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& Value::AsText() const
{
    Expect(IsText() || !_text.empty(), "a text");
    return _text;
}

const std::vector<Value>& Value::Items() const
{
    Expect(IsList() || IsNull(), "a list");
    return _items;
}

std::vector<Value>& Value::Items()
{
    if (IsNull())
        _kind = Kind::List;
    Expect(IsList(), "a list");
    return _items;
}

Value& Value::Add(Value item)
{
    return Items().emplace_back(std::move(item));
}

const std::vector<Value::Entry>& Value::Entries() const
{
    Expect(IsMap() || IsNull(), "a map");
    return _entries;
}

std::vector<Value::Entry>& Value::Entries()
{
    if (IsNull())
        _kind = Kind::Map;
    Expect(IsMap(), "a map");
    return _entries;
}

const Value* Value::Find(std::string_view key) const
{
    const Entry* entry = FindBy(_entries, &Entry::key, key);
    return entry ? &entry->value : nullptr;
}

Value* Value::Find(std::string_view key)
{
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const
{
    static const Value nothing;
    const Value* value = Find(key);
    return value ? *value : nothing;
}

Value& Value::Set(std::string_view key, Value value)
{
    if (Value* existing = Find(key))
        return *existing = std::move(value);
    return Entries().emplace_back(Entry{std::string(key), std::move(value)}).value;
}

bool Value::Remove(std::string_view key)
{
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; }) > 0;
}

void Value::SetOrigin(std::string_view file, int line)
{
    _file = Intern(file);
    _line = line;
}

void Value::CopyOrigin(const Value& other)
{
    _file = other._file;
    _line = other._line;
}

void Value::Fail(std::string_view message) const
{
    throw _file ? Error("{}:{}: {}", *_file, _line, message) : Error(std::string(message));
}

bool Value::operator==(const Value& other) const
{
    if (_kind != other._kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    return _integer == other._integer && _real == other._real && (!IsText() || _text == other._text) &&
           _items == other._items && _entries == other._entries;
}

void Value::Expect(bool satisfied, std::string_view what) const
{
    if (!satisfied)
        Fail(fmt::format("expected {}, found {}", what, KindName()));
}

} // namespace grellan
