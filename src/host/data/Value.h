#pragma once

#include "host/core/Error.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace grellan {

// A template, so that Value can hold a list of them before it is complete itself.
template <class T>
struct Keyed {
    std::string key;
    T value;

    bool operator==(const Keyed&) const = default;
};

// A tree of plain data, as JSON and YAML hold it. Maps keep their keys in order, and a value that came from a YAML
// file remembers its line. Asking a value for what it is not throws an error that says where it stands.
// A value holds only what its kind needs, and a list or a map lives apart, so that a large answer or scene costs a few
// words for each of its values.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Map };
    using Entry = Keyed<Value>;

    Value() {}
    Value(std::nullptr_t) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();
    Value(std::same_as<bool> auto flag) : _kind(Kind::Bool), _integer(flag) {}
    template <std::integral T>
    Value(T number) requires(!std::same_as<T, bool>) : _kind(Kind::Integer), _integer(static_cast<std::int64_t>(number))
    {}
    Value(double number) : _kind(Kind::Real), _real(number) {}
    Value(float number);
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    static Value List(std::vector<Value> items = {});
    static Value Map();
    static Value Map(std::initializer_list<Entry> entries);
    // An unquoted YAML word: a number or a flag if it looks like one, yet always readable as text.
    static Value Word(std::string word);

    // What it is
    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    // "a number", "a list", "nothing" and so on
    std::string_view KindName() const;

    // Single values. Integers saturate.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    // Lists. Adding to a null value makes it a list.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    Value& Add(Value item);

    // Maps. Setting a key of a null value makes it a map; a key that is not there reads as null.
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    const Value& operator[](std::string_view key) const;
    Value& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);

    // Where it was written
    void SetOrigin(std::string_view file, int line);
    void CopyOrigin(const Value& other);
    [[noreturn]] void Fail(std::string_view message) const;

    bool operator==(const Value& other) const;

private:
    void Expect(bool satisfied, std::string_view what) const;
    bool HoldsText() const { return _kind == Kind::Text || _spelled; }
    std::int64_t Integer() const;
    double Real() const;
    void Release() noexcept;
    // Leaves the other null.
    void TakeFrom(Value& other) noexcept;

    Kind _kind = Kind::Null;
    // A YAML word that reads as a number or a flag keeps its spelling, and gives its number from it.
    bool _spelled = false;
    int _line = 0;
    const std::string* _file = nullptr;
    // An empty list or map has no vector yet.
    union {
        std::int64_t _integer = 0;
        double _real;
        std::string _text;
        std::vector<Value>* _items;
        std::vector<Entry>* _entries;
    };
};

} // namespace grellan
