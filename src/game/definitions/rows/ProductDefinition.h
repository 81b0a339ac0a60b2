#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A recipe: what a building makes, from what, and what that is worth.
struct ProductDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Products";

    std::string ProductId;
    int CoinValue = 0;
    int XpValue = 0;
    int LevelFrom = 0;
    int ProductAmount = 0;
    std::string BuildingId;
    float CraftTime = 0;
    std::string InputResource1Id;
    int InputResource1Amount = 0;
    std::string InputResource2Id;
    int InputResource2Amount = 0;
    std::string InputResource3Id;
    int InputResource3Amount = 0;
    FIELDS(ProductId, CoinValue, XpValue, LevelFrom, ProductAmount, BuildingId, CraftTime, InputResource1Id,
           InputResource1Amount, InputResource2Id, InputResource2Amount, InputResource3Id, InputResource3Amount);

    PriceList OutputPriceList;
    PriceList InputPriceList;

    // What the custom candy with this id is worth: its three ingredients and a bonus.
    static int GetCustomCandyXPValue(std::string_view customCode);
    static int GetCustomCandyCoinValue(std::string_view customCode);

    void Parse(const DefinitionsData& data) override;
};

} // namespace grellan
