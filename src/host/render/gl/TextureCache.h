#pragma once

#include "host/render/Texture.h"
#include "host/render/gl/Gl.h"

#include <map>
#include <memory>

namespace grellan {

// The GL copies of textures, kept up to date for as long as the originals live.
class TextureCache {
public:
    void Bind(const std::shared_ptr<const Texture>& texture);
    void DropUnused();

private:
    std::map<std::weak_ptr<const Texture>, GlTexture, std::owner_less<>> _copies;
};

} // namespace grellan
