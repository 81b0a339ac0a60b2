/*
 * Parses a claim into a path, a relation and an operand, then tests it against a report. IsMetBy
 * and Check both find the value through Subject, which leaves out the first part of the path
 * because that names the command. A path that leads to null fails with every relation, even "!="
 * and "lacks".
 */
#include "drive/Expectation.h"

#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"

namespace grellan {

namespace {

std::string TakeWord(std::string_view& text)
{
    const std::string word(text.substr(0, text.find(' ')));
    text = Trim(text.substr(word.size()));
    return word;
}

// The save keeps the resources as two lists, in whatever order their icons first landed.
Value AmountOf(const Value& resources, const std::string& id)
{
    const int index = IndexOf(resources["Keys"].Items(), Value(id));
    return index < 0 ? Value(0) : resources["Amounts"].Items()[index];
}

// A key that the map holds wins; only when it is null and there is an "Amounts" list is the step
// taken as a resource id, whose amount is 0 when absent. In a list, a step that is no valid
// position gives null.
Value Step(const Value& from, const std::string& step)
{
    if (from.IsMap() && from[step].IsNull() && from["Amounts"].IsList())
        return AmountOf(from, step);
    if (!from.IsList())
        return from[step];
    if (step == "count")
        return Count(from.Items());
    const int index = ParseNumber<int>(step).value_or(-1);
    return HasIndex(from.Items(), index) ? from.Items()[index] : Value();
}

bool Equals(const Value& found, const Value& operand)
{
    return found.IsText() ? found.AsText() == operand.AsText() : found == operand;
}

// Searches lists and the values of maps to any depth, but not the keys.
bool Has(const Value& found, const Value& operand)
{
    if (found.IsList())
        return std::ranges::any_of(found.Items(), [&](const Value& item) { return Has(item, operand); });
    if (found.IsMap())
        return std::ranges::any_of(found.Entries(), [&](const auto& entry) { return Has(entry.value, operand); });
    return Equals(found, operand);
}

} // namespace

// Only what follows a word is trimmed, so the text must start with the path. The operand is all
// that remains and may contain spaces; two quotes stand for an empty one.
Expectation::Expectation(std::string_view text) : _text(text)
{
    _path = Split(TakeWord(text), '.');
    _relation = TakeWord(text);
    _operand = Value::Word(std::string(text == "\"\"" ? "" : text));
}

bool Expectation::IsMetBy(const Value& report) const
{
    const Value found = Subject(report);
    if (found.IsNull())
        return false;
    // Each pair of opposites shares one comparison. For "<= 2" and a found 3, 3 > 2 is true but
    // the relation is not ">", so the claim fails.
    if (_relation == "==" || _relation == "!=")
        return Equals(found, _operand) == (_relation == "==");
    if (_relation == "has" || _relation == "lacks")
        return Has(found, _operand) == (_relation == "has");
    if (_relation == "<" || _relation == ">=")
        return (found.AsDouble() < _operand.AsDouble()) == (_relation == "<");
    if (_relation == ">" || _relation == "<=")
        return (found.AsDouble() > _operand.AsDouble()) == (_relation == ">");
    throw Error("There is no relation \"{}\"", _relation);
}

void Expectation::Check(const Value& report) const
{
    if (!IsMetBy(report))
        throw Error("Expected {}, but found {}", _text, PrintJson(Subject(report)));
}

Value Expectation::Subject(const Value& report) const
{
    Value subject = report;
    for (std::size_t i = 1; i < _path.size(); ++i)
        subject = Step(subject, _path[i]);
    return subject;
}

} // namespace grellan
