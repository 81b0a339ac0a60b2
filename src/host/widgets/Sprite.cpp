/*
 * Finds a picture by its path, learns its natural size on first use and hands out functions that
 * rasterise it at a wanted size. Load tries an SVG, then a PNG, then a description that names a
 * model. Open fills in the size along with the SVG text or the texture, so Rasteriser must ask for
 * the size before it reads either. The function it returns holds its own copy of the text or a
 * share in the texture, and so does not need the sprite to live on.
 */
#include "host/widgets/Sprite.h"

#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/core/Strings.h"
#include "host/data/Fields.h"
#include "host/render/ModelIcon.h"

#include <SDL_image.h>

#include <cstring>

namespace grellan {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct SpriteIds {
    uint32_t last = 0;
};

SDL_RWops* Stream(const std::string& bytes)
{
    // The stream reads the string's own bytes without copying them, so the string must outlive it.
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

// A broken picture is reported and then stays blank, so that it cannot take the rest of the screen with it.
Texture TakePixels(SDL_Surface* loaded, const std::string& file)
{
    // Takes ownership of the loaded surface, which is thus freed on every way out. Null is allowed
    // and ends in the blank picture below.
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface || surface->w == 0 || surface->h == 0) {
        Logger::Error(fmt::format("Cannot read the picture {}: {}", file, SDL_GetError()));
        return Texture(1, 1);
    }
    std::vector<Pixel> pixels(size_t(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Copied row by row, because a surface's pitch may be longer than the pixels of a row.
        const auto* row = static_cast<const std::byte*>(surface->pixels) + y * surface->pitch;
        std::memcpy(static_cast<void*>(&pixels[size_t(y) * surface->w]), row, surface->w * sizeof(Pixel));
    }
    return Texture(surface->w, surface->h, std::move(pixels));
}

Texture DrawSvg(const std::string& svg, Int2 size, const std::string& file)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(Stream(svg), SDL_RWclose);
    // SDL makes no stream from zero bytes, as after a failed read. The null then goes the same way
    // as a picture that cannot be decoded.
    return TakePixels(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr, file);
}

std::optional<Vec2> ViewBoxSize(std::string_view svg)
{
    constexpr std::string_view Attribute = "viewBox=\"";
    const size_t start = svg.find(Attribute);
    if (start == svg.npos)
        return {};
    svg.remove_prefix(start + Attribute.size());
    const auto numbers = Split(svg.substr(0, svg.find('"')), ' ');
    // Takes four numbers parted by single spaces, so "0 0 24 48" gives 24 by 48. For other forms,
    // such as commas, Open has to draw the picture to measure it.
    if (numbers.size() != 4)
        return {};
    const Vec2 size(ParseNumber<float>(numbers[2]).value_or(0), ParseNumber<float>(numbers[3]).value_or(0));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

// The mean of a part of a picture. Colours count by their opacity, so that clear pixels do not darken an edge.
Pixel Average(const Texture& picture, Vec2 from, Vec2 to)
{
    Vec4 sum(0);
    for (int y = int(from.y); y < std::min(to.y, float(picture.Height())); ++y) {
        for (int x = int(from.x); x < std::min(to.x, float(picture.Width())); ++x) {
            // The share of this pixel that lies within the part: from 1.5 to 3, column 1 weighs
            // 0.5 and column 2 weighs 1.
            const Vec2 overlap = glm::min(to, Vec2(x + 1, y + 1)) - glm::max(from, Vec2(x, y));
            const Pixel pixel = picture.At(x, y);
            sum += Vec4(pixel.R, pixel.G, pixel.B, 1) * (pixel.A * overlap.x * overlap.y);
        }
    }
    if (sum.w <= 0)
        return {};
    // Colour is divided by the summed opacity, but opacity by the whole area. An opaque red pixel
    // beside a clear one thus stays full red, with an alpha of 127.5 that is rounded to 128.
    const Vec4 mean = Vec4(Vec3(sum) / sum.w, sum.w / ((to.x - from.x) * (to.y - from.y))) + 0.5f;
    return {uint8_t(mean.x), uint8_t(mean.y), uint8_t(mean.z), uint8_t(mean.w)};
}

Texture Shrink(const Texture& picture, Int2 size)
{
    // A picture is not enlarged but returned at its own size. Comparing widths is enough, as
    // Rasteriser keeps the proportions.
    if (size.x >= picture.Width())
        return picture;
    const Vec2 step = Vec2(picture.Width(), picture.Height()) / Vec2(size);
    std::vector<Pixel> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.push_back(Average(picture, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step));
    return Texture(size.x, size.y, std::move(pixels));
}

bool HasVisibleNeighbour(const Texture& picture, int x, int y)
{
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, picture.Height()); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, picture.Width()); ++column) {
            if (picture.At(column, row).A != 0)
                return true;
        }
    }
    return false;
}

// Clear pixels take the colour of their neighbours, because filtering mixes that colour into the edge.
Texture Finish(const Texture& picture, bool grey)
{
    std::vector<Pixel> pixels;
    pixels.reserve(picture.Pixels().size());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Pixel pixel = picture.At(x, y);
            // Reads from the original picture and not from the pixels already finished, so colour
            // spreads by one pixel only. Alpha is put back to 0 afterwards, which leaves the
            // visible shape as it was.
            if (pixel.A == 0 && HasVisibleNeighbour(picture, x, y)) {
                pixel = Average(picture, glm::max(Vec2(x - 1, y - 1), 0.0f), Vec2(x + 2, y + 2));
                pixel.A = 0;
            }
            pixels.push_back(grey ? Greyed(pixel) : pixel);
        }
    }
    return Texture(picture.Width(), picture.Height(), std::move(pixels));
}

// A sprite file that names a model.
struct Portrait : ModelIcon {
    std::string Model;
    FIELDS(Model, Size, Yaw, Pitch, OutlineWidth, OutlineColor);
};

std::shared_ptr<const Texture> PortraitOf(const Value& description)
{
    const auto portrait = FromValue<Portrait>(description);
    auto texture = portrait.Of(portrait.Model);
    if (!texture)
        description["Model"].Fail(fmt::format("there is no model \"{}\"", portrait.Model));
    return texture;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path)
{
    for (const char* extension : {".svg", ".png"}) {
        if (auto file = AssetStore::Locate(path + extension))
            return std::make_shared<Sprite>(std::move(*file));
    }
    const Value* portrait = AssetStore::FindYaml(path);
    return portrait && portrait->Find("Model") ? std::make_shared<Sprite>(PortraitOf(*portrait)) : nullptr;
}

// Counting up before use gives the first sprite of a run the id 1.
Sprite::Sprite(std::string file) : _id(++PerRun<SpriteIds>().last), _file(std::move(file)) {}

Sprite::Sprite(std::shared_ptr<const Texture> texture) : Sprite(std::string())
{
    _texture = std::move(texture);
}

void Sprite::Open() const
{
    if (_file.ends_with(".svg")) {
        _svg = Files::Read(_file).value_or("");
        if (const auto size = ViewBoxSize(_svg)) {
            _size = *size;
            return;
        }
        // A size of 0 by 0 asks for the SVG's natural size. The drawing serves only to measure and
        // is dropped, since each raster is drawn anew from the text.
        const Texture natural = DrawSvg(_svg, {0, 0}, _file);
        _size = {natural.Width(), natural.Height()};
        return;
    }
    if (!_texture)
        _texture = std::make_shared<Texture>(TakePixels(IMG_Load(_file.c_str()), _file));
    _size = {_texture->Width(), _texture->Height()};
}

Vec2 Sprite::Size() const
{
    // No width yet means not opened yet. A file that cannot be read still ends up as 1 by 1, so it
    // is not tried again at each call.
    if (_size.x <= 0)
        Open();
    return _size;
}

std::function<Texture()> Sprite::Rasteriser(int longSide, bool grey) const
{
    const Vec2 natural = Size();
    // The longer side becomes longSide and the other follows, but not below 1: 300 by 2 at 64
    // would be 64 by 0.43, which rounds to 0 and is raised to 1.
    const Int2 size = glm::max(glm::round(natural * (longSide / std::max(natural.x, natural.y))), 1.0f);
    // No texture after Size means an SVG, which is drawn directly at the target size and so stays
    // sharp.
    if (!_texture)
        return [svg = _svg, file = _file, size, grey] { return Finish(DrawSvg(svg, size, file), grey); };
    _texture->Pixels();
    return [texture = _texture, size, grey] { return Finish(Shrink(*texture, size), grey); };
}

Pixel Greyed(Pixel pixel)
{
    // Lifted a little: a true grey looks heavy among pastels.
    constexpr float Lift = 0.2f;
    // Weighs the channels by how bright they look, then goes a fifth of the way to white: black
    // becomes 51, and white stays 255.
    const auto light = uint8_t(Lerp(pixel.R * 0.3f + pixel.G * 0.59f + pixel.B * 0.11f, 255.0f, Lift) + 0.5f);
    return {light, light, light, pixel.A};
}

} // namespace grellan
