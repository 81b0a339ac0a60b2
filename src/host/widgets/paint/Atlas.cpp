#include "host/widgets/paint/Atlas.h"

#include <algorithm>
#include <utility>

namespace grellan {
namespace {

constexpr int LargestShared = 400;
constexpr int ShelfStep = 8;

// Repeats the outermost pixels all round, so that filtering never reads a neighbour.
std::vector<Pixel> WithGutter(const Texture& picture)
{
    std::vector<Pixel> pixels;
    pixels.reserve(size_t(picture.Width() + 2) * (picture.Height() + 2));
    for (int y = -1; y <= picture.Height(); ++y)
        for (int x = -1; x <= picture.Width(); ++x)
            pixels.push_back(picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1)));
    return pixels;
}

} // namespace

size_t Atlas::Hash::operator()(const Key& key) const
{
    constexpr size_t Prime = 1'000'003;
    return ((size_t(key.Kind) * Prime + key.Source) * Prime + size_t(key.Size)) * Prime + size_t(key.Variant);
}

Atlas::Region Atlas::Pack(const Picture& picture)
{
    const Texture& pixels = picture.Pixels;
    const Vec2 size(pixels.Width(), pixels.Height());
    if (std::max(pixels.Width(), pixels.Height()) > LargestShared) {
        _pixelsHeld += pixels.Pixels().size();
        return {std::make_shared<Texture>(pixels), size, picture.Origin, Vec2(0), Vec2(1)};
    }
    const PixelRect place = Reserve(pixels.Width() + 2, pixels.Height() + 2);
    _page->Write(place, WithGutter(pixels));
    const Vec2 pageSize(PageWidth, PageHeight);
    return {_page, size, picture.Origin, Vec2(place.X + 1, place.Y + 1) / pageSize, size / pageSize};
}

PixelRect Atlas::Reserve(int width, int height)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.Height >= shelfHeight && candidate.Height <= shelfHeight * 5 / 4 &&
               candidate.Used + width <= PageWidth;
    });
    if (shelf == _shelves.end()) {
        int y = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
        if (!_page || y + shelfHeight > PageHeight) {
            _page = std::make_shared<Texture>(PageWidth, PageHeight);
            _pixelsHeld += _page->Pixels().size();
            _shelves.clear();
            y = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {y, shelfHeight, 0});
    }
    shelf->Used += width;
    return {shelf->Used - width, shelf->Y, width, height};
}

void Atlas::Trim()
{
    // A screen that needs more than the budget all at once must not be rasterised again every frame.
    if (std::exchange(_justEmptied, false))
        _budget = std::max(LeastBudget, 2 * _pixelsHeld);
    if (_pixelsHeld <= _budget)
        return;
    *this = {};
    _justEmptied = true;
}

} // namespace grellan
