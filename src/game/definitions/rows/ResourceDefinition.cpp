/*
 * Finds the icon of a resource and turns its background colour cell into a colour.
 */
#include "game/definitions/rows/ResourceDefinition.h"

#include "framework/App.h"
#include "framework/scene/Assets.h"
#include "game/economy/candy/CustomCandyData.h"
#include "host/core/Logger.h"
#include "host/data/Theme.h"

namespace grellan {

std::shared_ptr<Sprite> ResourceDefinition::IconParsed() const
{
    // The drawn picture is kept in a mutable member, so a candy is drawn once and later calls of
    // this const method reuse it.
    if (!RenderedIcon && CustomCandyData::IsStringCustomCandy(Id))
        RenderedIcon = CustomCandyData(Id).CreateIcon();
    return RenderedIcon ? RenderedIcon : App::Assets().GetSpriteAsset(Icon);
}

void ResourceDefinition::Parse(const DefinitionsData&)
{
    // An empty cell keeps the default colour without a warning.
    if (BgColor.empty())
        return;
    if (const auto color = Theme::ParseColor("#" + BgColor))
        BgColorParsed = *color;
    else
        Logger::Warning("ResourceDefinition.Parse failed to parse color from BgColor: " + BgColor);
}

} // namespace grellan
