/*
 * Parses the JSON of one sheet into typed rows and appends them to the table of the same name. The
 * text is parsed and checked first; then every table is offered to a generic lambda, and the one
 * whose name matches takes the records.
 */
#include "game/definitions/DefinitionFactory.h"

#include "game/definitions/DefinitionsData.h"
#include "host/core/Logger.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"

namespace grellan {

namespace {

template <class Row>
void AppendRows(std::vector<Row>& table, const Value& records)
{
    // All rows are converted before the first is moved, so a bad record throws while the table is
    // still unchanged.
    auto rows = FromValue<std::vector<Row>>(records, {.strict = false});
    std::ranges::move(rows, std::back_inserter(table));
}

Value ParseRecords(std::string_view json, ParseBudget* budget)
{
    // Blank text counts as an empty list, so an empty sheet adds no rows instead of failing.
    Value records = Trim(json).empty() ? Value::List() : ParseJson(json, budget);
    if (!records.IsList() || !std::ranges::all_of(records.Items(), &Value::IsMap))
        throw Error("expected a list of records");
    return records;
}

} // namespace

void DefinitionFactory::CreateDefinitionFromJson(DefinitionsData& definitionsData, std::string_view sheet,
                                                 std::string_view json, ParseBudget* budget)
try {
    const Value records = ParseRecords(json, budget);
    bool supported = false;
    definitionsData.ForEachTable([&](std::string_view name, auto& table) {
        if (name != sheet)
            return;
        AppendRows(table, records);
        supported = true;
    });
    if (supported)
        return;
    // Logs once per record, so an unknown sheet without records passes silently.
    for ([[maybe_unused]] const Value& record : records.Items())
        Logger::Error(fmt::format("Sheet {} is not supported by DefinitionFactory yet!", sheet));
} catch (const OverBudget&) {
    // Passed on as it is, ahead of the handler below, so a caller can tell a spent budget from
    // malformed data.
    throw;
} catch (const Error& error) {
    throw Error("The table {} is malformed: {}", sheet, error.what());
}

} // namespace grellan
