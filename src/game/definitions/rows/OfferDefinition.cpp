#include "game/definitions/rows/OfferDefinition.h"

#include "framework/App.h"
#include "framework/Assets.h"

namespace grellan {

std::shared_ptr<const Sprite> OfferDefinition::IconParsed() const
{
    return App::Assets()->GetSprite(Icon);
}

void OfferDefinition::Parse(const DefinitionsData&)
{
    ConditionValueInt = IntegerOrZero(ConditionValue);
}

} // namespace grellan
