/*
 * Holds a row of up to eight resource and amount pairs, and joins them into one price list when
 * parsed. The numbered cells exist to match the columns of the sheet, while Resources is the
 * combined form.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// The stock of a new player.
struct StartDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Start";

    std::string Id;
    std::string ResourceId1;
    int ResourceAmount1 = 0;
    std::string ResourceId2;
    int ResourceAmount2 = 0;
    std::string ResourceId3;
    int ResourceAmount3 = 0;
    std::string ResourceId4;
    int ResourceAmount4 = 0;
    std::string ResourceId5;
    int ResourceAmount5 = 0;
    std::string ResourceId6;
    int ResourceAmount6 = 0;
    std::string ResourceId7;
    int ResourceAmount7 = 0;
    std::string ResourceId8;
    int ResourceAmount8 = 0;
    // A further pair needs its two members, its two names here and its entry in Parse. If the
    // entry in Parse were forgotten, the cells would be read but would not reach Resources.
    FIELDS(Id, ResourceId1, ResourceAmount1, ResourceId2, ResourceAmount2, ResourceId3, ResourceAmount3, ResourceId4,
           ResourceAmount4, ResourceId5, ResourceAmount5, ResourceId6, ResourceAmount6, ResourceId7, ResourceAmount7,
           ResourceId8, ResourceAmount8);

    // Empty until Parse has run.
    PriceList Resources;

    void Parse(const DefinitionsData&) override
    {
        Resources = MergedPrices({{ResourceId1, ResourceAmount1},
                                  {ResourceId2, ResourceAmount2},
                                  {ResourceId3, ResourceAmount3},
                                  {ResourceId4, ResourceAmount4},
                                  {ResourceId5, ResourceAmount5},
                                  {ResourceId6, ResourceAmount6},
                                  {ResourceId7, ResourceAmount7},
                                  {ResourceId8, ResourceAmount8}});
    }
};

} // namespace grellan
