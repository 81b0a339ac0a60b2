#include "host/data/Json.h"

#include "host/core/Strings.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

namespace grellan {

namespace {

constexpr std::size_t DeepestNesting = 64;
// The reader's code for a number that it read, but that no double holds
constexpr int NumberOverflow = 406;

// The reader keeps every byte that it reads from the start of a number, text or key until it starts the next one, the
// literals, brackets and blanks between them too; a message about the token quotes all of it. So the bytes are counted
// from the last number, text or key handed over, and refused past the budget's bound before the reader holds more.
struct TokenWatch {
    std::string_view text;
    ParseBudget* budget;
    std::size_t sinceToken = 0;
    std::size_t longest = budget->LongestToken();
};

// The text as the reader takes it, a byte at a time.
class WatchedBytes {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    WatchedBytes(const char* at, TokenWatch& watch) : _at(at), _watch(&watch) {}

    const char& operator*() const { return *_at; }
    WatchedBytes& operator++()
    {
        ++_at;
        if (++_watch->sinceToken > _watch->longest)
            _watch->budget->RefuseToken(static_cast<std::size_t>(_at - _watch->text.data()) - _watch->sinceToken);
        return *this;
    }
    WatchedBytes operator++(int)
    {
        WatchedBytes before = *this;
        ++*this;
        return before;
    }
    bool operator==(const WatchedBytes& other) const { return _at == other._at; }

private:
    const char* _at;
    TokenWatch* _watch;
};

class JsonTreeBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit JsonTreeBuilder(ParseBudget* budget = nullptr, TokenWatch* watch = nullptr)
        : _budget(budget), _watch(watch)
    {}

    Value root;

    // A literal is no token that the reader lets go of.
    bool null() override { return Put({}, false); }
    bool boolean(bool flag) override { return Put(flag, false); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    // Past the largest integer, a number keeps its size as a real, so that a reading may tell it from that integer.
    bool number_unsigned(number_unsigned_t number) override
    {
        return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                                   : Put(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        HandedOver();
        _open.back().Entries().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& problem) override
    {
        if (problem.id == NumberOverflow)
            throw Error("a number out of range at byte {}: JSON numbers must fit a double", position);
        throw Error("malformed JSON at byte {}", position);
    }

private:
    // A single value is counted as it comes, a list or a map as it opens.
    void Count()
    {
        if (_budget)
            _budget->Take(1);
    }

    void HandedOver()
    {
        if (_watch)
            _watch->sinceToken = 0;
    }

    bool Put(Value value, bool token = true)
    {
        if (token)
            HandedOver();
        Count();
        return Place(std::move(value));
    }

    bool Place(Value value)
    {
        if (_open.empty())
            root = std::move(value);
        else if (_open.back().IsList())
            _open.back().Add(std::move(value));
        else
            _open.back().Entries().back().value = std::move(value);
        return true;
    }

    bool Open(Value container)
    {
        Count();
        if (_open.size() == DeepestNesting)
            throw Error("JSON nested deeper than {} levels", DeepestNesting);
        _open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        Value finished = std::move(_open.back());
        _open.pop_back();
        return Place(std::move(finished));
    }

    ParseBudget* _budget;
    TokenWatch* _watch;
    std::vector<Value> _open;
};

void PrintText(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        switch (const char32_t character = TakeCodePoint(text)) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (character < ' ')
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
            else
                AppendCodePoint(out, character);
        }
    }
    out += '"';
}

// JSON has no word for infinity or NaN, and one such number must not make a whole file unreadable.
void PrintReal(std::string& out, double number)
{
    const std::string digits = fmt::format("{}", std::isfinite(number) ? number : 0.0);
    out += digits;
    if (digits.find_first_of(".e") == std::string::npos)
        out += ".0";
}

void Print(std::string& out, const Value& value)
{
    const char* separator = "";
    switch (value.GetKind()) {
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case Value::Kind::Integer: out += std::to_string(value.AsInt64()); break;
    case Value::Kind::Real: PrintReal(out, value.AsDouble()); break;
    case Value::Kind::Text: PrintText(out, value.AsText()); break;
    case Value::Kind::List:
        out += '[';
        for (const Value& item : value.Items()) {
            out += std::exchange(separator, ",");
            Print(out, item);
        }
        out += ']';
        break;
    case Value::Kind::Map:
        out += '{';
        for (const auto& [key, item] : value.Entries()) {
            out += std::exchange(separator, ",");
            PrintText(out, key);
            out += ':';
            Print(out, item);
        }
        out += '}';
        break;
    }
}

} // namespace

Value ParseJson(std::string_view text, ParseBudget* budget)
{
    if (!budget) {
        JsonTreeBuilder builder;
        nlohmann::json::sax_parse(text, &builder);
        return std::move(builder.root);
    }
    TokenWatch watch{.text = text, .budget = budget};
    JsonTreeBuilder builder(budget, &watch);
    nlohmann::json::sax_parse(WatchedBytes(text.data(), watch), WatchedBytes(text.data() + text.size(), watch),
                              &builder);
    return std::move(builder.root);
}

std::string PrintJson(const Value& value)
{
    std::string out;
    Print(out, value);
    return out;
}

Value ParseCbor(std::string_view bytes)
{
    JsonTreeBuilder builder;
    if (!nlohmann::json::sax_parse(bytes, &builder, nlohmann::json::input_format_t::cbor))
        throw Error("binary data that JSON has no form for");
    return std::move(builder.root);
}

std::string PrintCbor(const Value& value)
{
    std::string bytes;
    nlohmann::json::to_cbor(nlohmann::json::parse(PrintJson(value)), bytes);
    return bytes;
}

} // namespace grellan
