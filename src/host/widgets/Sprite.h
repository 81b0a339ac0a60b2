#pragma once

#include "host/render/Texture.h"

#include <memory>

namespace grellan {

// A picture for images: an SVG or PNG file, a model's portrait, or a texture. Nothing is read until it is drawn.
class Sprite {
public:
    // Looks for path.svg, path.png, and a path.yaml that names a model.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    explicit Sprite(std::shared_ptr<const Texture> texture);
    explicit Sprite(std::string file);

    uint32_t Id() const { return _id; }
    // In the picture's own units.
    Vec2 Size() const;
    // At most this many pixels along its longer side.
    Texture Rasterise(int longSide, bool grey) const { return Rasteriser(longSide, grey)(); }
    // The same as a job for any thread. A portrait that awaits its rendering is rendered first, here and now.
    std::function<Texture()> Rasteriser(int longSide, bool grey) const;
    bool AwaitsRendering() const { return _texture && !_texture->IsPainted(); }

private:
    void Open() const;

    uint32_t _id;
    std::string _file;
    mutable std::string _svg;
    mutable std::shared_ptr<const Texture> _texture;
    mutable Vec2 _size{0};
};

// The grey that stands for a colour in whatever is locked or unavailable.
Pixel Greyed(Pixel pixel);

} // namespace grellan
