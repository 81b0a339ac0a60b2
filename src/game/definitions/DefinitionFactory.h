#pragma once

#include <string_view>

namespace grellan {

class DefinitionsData;
class ParseBudget;

// Turns the JSON of a table into rows.
class DefinitionFactory {
public:
    // Appends to the table named `sheet`. A malformed text throws an error that names the table, and appends nothing;
    // so does a text that holds more than the budget allows, with the budget's error.
    static void CreateDefinitionFromJson(DefinitionsData& definitionsData, std::string_view sheet,
                                         std::string_view json, ParseBudget* budget = nullptr);
};

} // namespace grellan
