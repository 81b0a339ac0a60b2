#pragma once

#include "host/render/Texture.h"

namespace grellan {

// The picture, laid over the mask's silhouette grown by so many pixels and filled with a colour. Both are of one size.
Texture OverDilated(const Texture& picture, const Texture& mask, float pixels, const Color& color);

} // namespace grellan
