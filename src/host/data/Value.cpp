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

const std::vector<Value> NoItems;
const std::vector<Value::Entry> NoEntries;

} // namespace

Value::Value(const Value& other) : _kind(other._kind), _spelled(other._spelled), _line(other._line), _file(other._file)
{
    if (HoldsText())
        new (&_text) std::string(other._text);
    else if (IsList())
        _items = other._items ? new std::vector<Value>(*other._items) : nullptr;
    else if (IsMap())
        _entries = other._entries ? new std::vector<Entry>(*other._entries) : nullptr;
    else if (_kind == Kind::Real)
        _real = other._real;
    else
        _integer = other._integer;
}

Value::Value(Value&& other) noexcept
{
    TakeFrom(other);
}

// The other is a value of its own by now, so this one may be given one of its own parts.
Value& Value::operator=(Value other) noexcept
{
    Release();
    TakeFrom(other);
    return *this;
}

void Value::TakeFrom(Value& other) noexcept
{
    _kind = other._kind;
    _spelled = other._spelled;
    _line = other._line;
    _file = other._file;
    if (HoldsText()) {
        new (&_text) std::string(std::move(other._text));
        other._text.~basic_string();
    } else if (IsList()) {
        _items = other._items;
    } else if (IsMap()) {
        _entries = other._entries;
    } else if (_kind == Kind::Real) {
        _real = other._real;
    } else {
        _integer = other._integer;
    }
    other._kind = Kind::Null;
    other._spelled = false;
    other._integer = 0;
}

Value::~Value()
{
    Release();
}

void Value::Release() noexcept
{
    if (HoldsText())
        _text.~basic_string();
    else if (IsList())
        delete _items;
    else if (IsMap())
        delete _entries;
}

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
    if (!items.empty())
        list._items = new std::vector<Value>(std::move(items));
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
    if (entries.size() > 0)
        map._entries = new std::vector<Entry>(entries);
    return map;
}

Value Value::Word(std::string word)
{
    Value value;
    if (word == "true" || word == "false")
        value._kind = Kind::Bool;
    else if (ParseNumber<std::int64_t>(word))
        value._kind = Kind::Integer;
    else if (ParseNumber<double>(word))
        value._kind = Kind::Real;
    else
        return Value(std::move(word));
    value._spelled = true;
    new (&value._text) std::string(std::move(word));
    return value;
}

std::string_view Value::KindName() const
{
    return KindNames[static_cast<int>(_kind)];
}

bool Value::AsBool() const
{
    Expect(IsBool(), "true or false");
    return _spelled ? _text == "true" : _integer != 0;
}

int Value::AsInt() const
{
    return Saturate(AsInt64());
}

std::int64_t Value::AsInt64() const
{
    Expect(IsNumber(), "a number");
    return _kind == Kind::Integer ? Integer() : Saturate<std::int64_t>(Real());
}

float Value::AsFloat() const
{
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

double Value::AsDouble() const
{
    Expect(IsNumber(), "a number");
    return _kind == Kind::Real ? Real() : static_cast<double>(Integer());
}

std::int64_t Value::Integer() const
{
    return _spelled ? ParseNumber<std::int64_t>(_text).value_or(0) : _integer;
}

double Value::Real() const
{
    return _spelled ? ParseNumber<double>(_text).value_or(0) : _real;
}

const std::string& Value::AsText() const
{
    Expect(HoldsText(), "a text");
    return _text;
}

const std::vector<Value>& Value::Items() const
{
    Expect(IsList() || IsNull(), "a list");
    return IsList() && _items ? *_items : NoItems;
}

std::vector<Value>& Value::Items()
{
    if (IsNull())
        _kind = Kind::List;
    Expect(IsList(), "a list");
    if (!_items)
        _items = new std::vector<Value>();
    return *_items;
}

Value& Value::Add(Value item)
{
    return Items().emplace_back(std::move(item));
}

const std::vector<Value::Entry>& Value::Entries() const
{
    Expect(IsMap() || IsNull(), "a map");
    return IsMap() && _entries ? *_entries : NoEntries;
}

std::vector<Value::Entry>& Value::Entries()
{
    if (IsNull())
        _kind = Kind::Map;
    Expect(IsMap(), "a map");
    if (!_entries)
        _entries = new std::vector<Entry>();
    return *_entries;
}

const Value* Value::Find(std::string_view key) const
{
    if (!IsMap() || !_entries)
        return nullptr;
    const Entry* entry = FindBy(*_entries, &Entry::key, key);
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
    if (!IsMap() || !_entries)
        return false;
    return std::erase_if(*_entries, [&](const Entry& entry) { return entry.key == key; }) > 0;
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
    switch (_kind) {
    case Kind::Null: return true;
    case Kind::Bool: return AsBool() == other.AsBool();
    case Kind::Integer: return Integer() == other.Integer();
    case Kind::Real: return Real() == other.Real();
    case Kind::Text: return _text == other._text;
    case Kind::List: return Items() == other.Items();
    case Kind::Map: return Entries() == other.Entries();
    }
    return false;
}

void Value::Expect(bool satisfied, std::string_view what) const
{
    if (!satisfied)
        Fail(fmt::format("expected {}, found {}", what, KindName()));
}

} // namespace grellan
