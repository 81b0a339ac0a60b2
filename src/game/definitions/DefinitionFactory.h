#pragma once

#include <string_view>

namespace grellan {

class DefinitionsData;

// Turns the JSON of a table into rows.
class DefinitionFactory {
public:
    // Appends to the table named `sheet`. A malformed text throws an error that names the table, and appends nothing.
    static void CreateDefinitionFromJson(DefinitionsData& definitionsData, std::string_view sheet,
                                         std::string_view json);
};

} // namespace grellan
