/*
 * Parses comparisons from a row's condition text and evaluates them when its trigger is about to
 * fire. Malformed text throws during Init, while a variable without a value only logs an error and
 * makes its condition fail. A list with no conditions holds, so such a row is not held back.
 */
#include "tutorial/engine/TutorialConditions.h"

#include "framework/Log.h"
#include "framework/text/ParseUtils.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

struct Operator {
    std::string_view sign;
    bool (*holds)(int, int);
};

// Wraps a comparison object in a plain function, so that the table can hold all six as pointers of
// one type.
template <class Comparison>
bool Holds(int left, int right)
{
    return Comparison()(left, right);
}

// The long signs come first, since they contain the short ones.
constexpr Operator Operators[] = {
    {"==", Holds<std::equal_to<>>},     {"<=", Holds<std::less_equal<>>}, {">=", Holds<std::greater_equal<>>},
    {"!=", Holds<std::not_equal_to<>>}, {"<", Holds<std::less<>>},        {">", Holds<std::greater<>>},
};

constexpr std::string_view Variables[] = {"Stage", "DungeonStage", "Loot"};

} // namespace

void TutorialCondition::Init(const std::string& text)
{
    const auto isInText = [&](const Operator& op) { return text.find(op.sign) != text.npos; };
    // The table's order decides, not the place in the text: "Stage<=3" contains both "<=" and "<",
    // and "<=" is met first.
    const auto* found = std::ranges::find_if(Operators, isInText);
    if (found == std::end(Operators))
        throw Error("TutorialCondition.ParseCondition contains invalid operator: {}, fix definitions!", text);
    _chosenOperator = found->sign;

    // "Stage<=3" splits into the variable "Stage", the sign "<=" and the value 3. Nothing is
    // trimmed from the variable here, so "Stage <=3" is refused for its space.
    _chosenVariable = text.substr(0, text.find(_chosenOperator));
    const std::string rest = text.substr(_chosenVariable.size() + _chosenOperator.size());
    const auto value = ParseNumber<int>(rest.substr(0, rest.find(_chosenOperator)));
    if (!Contains(Variables, _chosenVariable) || !value)
        throw Error("TutorialCondition.ParseCondition contains invalid condition: {}, fix definitions!", text);
    _conditionIntValue = *value;
}

bool TutorialCondition::IsValid() const
{
    const auto value = GetVariableValue();
    // The value is tested first, so a missing one never reaches the comparison. The lookup relies
    // on Init having stored a sign from the same table.
    return value && FindBy(Operators, &Operator::sign, _chosenOperator)->holds(*value, _conditionIntValue);
}

std::optional<int> TutorialCondition::GetVariableValue() const
{
    Log::Error("TutorialCondition.GetVariableValue unsupported variable chosen: " + _chosenVariable);
    return std::nullopt;
}

void TutorialConditions::Init(const std::string& text)
{
    for (const std::string& part : ParseUtils::GetArrayFromCommaString(text))
        _conditions.emplace_back().Init(part);
}

bool TutorialConditions::IsValid() const
{
    // Stops at the first condition that fails, so the later ones are neither evaluated nor logged.
    return std::ranges::all_of(_conditions, &TutorialCondition::IsValid);
}

} // namespace grellan
