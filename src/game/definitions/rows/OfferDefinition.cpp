#include "game/definitions/rows/OfferDefinition.h"

#include "framework/App.h"
#include "framework/scene/Assets.h"

namespace grellan {

std::shared_ptr<Sprite> OfferDefinition::IconParsed() const
{
    return App::Assets().GetSpriteAsset(Icon);
}

void OfferDefinition::Parse(const DefinitionsData&)
{
    ConditionValueInt = IntegerOrZero(ConditionValue);
}

} // namespace grellan
