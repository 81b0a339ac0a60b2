/*
 * Gives an offer's rewards, price resource and icon on request; only the condition number is
 * derived in Parse.
 */
#include "game/definitions/rows/OfferDefinition.h"

#include "framework/App.h"
#include "framework/scene/Assets.h"
#include "game/definitions/Definitions.h"

namespace grellan {

std::array<Price, 3> OfferDefinition::Rewards() const
{
    return {Price{Reward1Id, Reward1Amount}, Price{Reward2Id, Reward2Amount}, Price{Reward3Id, Reward3Amount}};
}

const ResourceDefinition* OfferDefinition::PriceResource() const
{
    // Looked up on each call, so a row put in later by AddResource is found too.
    return App::Definitions().GetDefinitions().FindResource(PriceId);
}

std::shared_ptr<Sprite> OfferDefinition::IconParsed() const
{
    return App::Assets().GetSpriteAsset(Icon);
}

void OfferDefinition::Parse(const DefinitionsData&)
{
    ConditionValueInt = IntegerOrZero(ConditionValue);
}

} // namespace grellan
