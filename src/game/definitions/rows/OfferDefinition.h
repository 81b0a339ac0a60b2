#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

class Sprite;
struct ResourceDefinition;

// A bundle in the shop.
struct OfferDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Offers";

    std::string Id;
    std::string PriceId;
    float PriceAmount = 0;
    std::string ProductId;
    std::string ContentId, CategoryId;
    std::string Name;
    bool IsPermanent = false;
    int Order = 0;
    std::string ShopPlacement;
    // Seconds on sale; 0 for no limit.
    int Duration = 0;
    std::string ConditionType, ConditionValue;
    std::string Icon;
    std::string ItemPrefab;
    std::string Reward1Id;
    int Reward1Amount = 0;
    std::string Reward2Id;
    int Reward2Amount = 0;
    std::string Reward3Id;
    int Reward3Amount = 0;
    std::string SpecialReward;
    FIELDS(Id, PriceId, PriceAmount, ProductId, ContentId, CategoryId, Name, IsPermanent, Order, ShopPlacement,
           Duration, ConditionType, ConditionValue, Icon, ItemPrefab, Reward1Id, Reward1Amount, Reward2Id,
           Reward2Amount, Reward3Id, Reward3Amount, SpecialReward);

    int ConditionValueInt = 0;

    // Those that are not used have no resource.
    std::array<Price, 3> Rewards() const;
    // Null when the price is no resource of the game.
    const ResourceDefinition* PriceResource() const;
    std::shared_ptr<Sprite> IconParsed() const;

    void Parse(const DefinitionsData& data) override;
};

} // namespace grellan
