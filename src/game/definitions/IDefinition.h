#pragma once

#include "framework/prices/PriceList.h"

namespace grellan {

class DefinitionsData;

// A row of a table. Its field list names the columns; its other fields are derived by Parse.
struct IDefinition {
    virtual ~IDefinition() = default;

    // Runs once, when every table is loaded and resources can be looked up.
    virtual void Parse(const DefinitionsData&) {}

protected:
    // Leaves out blank ids and zero amounts, and adds up repeated ids.
    static PriceList MergedPrices(std::initializer_list<Price> pairs);
    // Leaves out only the pairs without an id.
    static std::vector<Price> NamedPrices(std::vector<Price> pairs);
    static std::vector<std::string> NonEmptyTexts(std::vector<std::string> texts);
    static std::vector<std::string> CommaList(std::string_view text);
    static int IntegerOrZero(std::string_view text);
};

} // namespace grellan
