/*
 * Holds one row of the level sheet, both as the raw cells named in FIELDS and as the lists that
 * Parse derives from them. Parse splits the three unlock cells at their commas and joins the two
 * reward pairs into one price list.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// What a level allows, unlocks and pays on being reached.
struct PlayerLevelDefinition : IDefinition {
    static constexpr std::string_view Sheet = "PlayerLevel";

    int Level = 0;
    // The experience that completes this level.
    int Xp = 0;
    int MaxJobCount = 0;
    int MaxFieldCount = 0;
    std::string Reward1Id;
    int Reward1Amount = 0;
    std::string Reward2Id;
    int Reward2Amount = 0;
    std::string UnlockProducts, UnlockBuildings, UnlockFeature;
    FIELDS(Level, Xp, MaxJobCount, MaxFieldCount, Reward1Id, Reward1Amount, Reward2Id, Reward2Amount, UnlockProducts,
           UnlockBuildings, UnlockFeature);

    // Left out of FIELDS because they are derived; they stay empty until Parse has run.
    std::vector<std::string> UnlockedProducts, UnlockedBuildings, UnlockedFeatures;
    PriceList Rewards;

    void Parse(const DefinitionsData&) override
    {
        UnlockedProducts = CommaList(UnlockProducts);
        UnlockedBuildings = CommaList(UnlockBuildings);
        UnlockedFeatures = CommaList(UnlockFeature);
        Rewards = MergedPrices({{Reward1Id, Reward1Amount}, {Reward2Id, Reward2Amount}});
    }
};

} // namespace grellan
