/*
 * Holds the parts of the asset cache that need no template: access through App, the sprite
 * fallback and the storing of results.
 */
#include "framework/scene/Assets.h"

#include "framework/App.h"
#include "framework/Log.h"

namespace grellan {

Assets& App::Assets()
{
    return Get<grellan::Assets>();
}

std::shared_ptr<Sprite> Assets::GetSpriteAsset(const std::string& path)
{
    return GetAsset<Sprite>(path, DefaultSprite);
}

void Assets::Remember(const std::string& path, std::any asset)
{
    if (!asset.has_value())
        Log::Warning("Missing asset in resources: " + path);
    // A miss is stored too, which keeps later requests from loading and warning again.
    _objects[path] = std::move(asset);
}

} // namespace grellan
