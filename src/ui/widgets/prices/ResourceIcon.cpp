/*
 * Looks up a resource's sprite through its definition.
 */
#include "ui/widgets/prices/ResourceIcon.h"

#include "framework/App.h"
#include "framework/scene/Assets.h"
#include "game/definitions/Definitions.h"

namespace grellan {

std::shared_ptr<Sprite> ResourceIcon(std::string_view resourceId)
{
    const auto icon = App::Definitions().GetResourceDefinition(resourceId).IconParsed();
    // A definition that yields no icon gets a fallback sprite from the assets instead.
    return icon ? icon : App::Assets().GetSpriteAsset({});
}

} // namespace grellan
