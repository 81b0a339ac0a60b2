/*
 * Packs small pictures side by side onto shared pages and gives large ones a texture each. A
 * caller looks up a key with Find and calls Add when it is absent; both stamp the entry with the
 * current frame. Trim closes the frame and, once over budget, drops entries that the frame did not
 * use and packs the rest again. Regions move when that happens, so none should be kept across
 * Trim.
 */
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
    const size_t width = picture.Width();
    std::vector<Pixel> pixels;
    pixels.reserve((width + 2) * (picture.Height() + 2));
    for (int y = -1; y <= picture.Height(); ++y) {
        // Rows -1 and Height clamp to the first and last real row, so a picture of 3 by 2 becomes
        // 5 by 4.
        const auto row = picture.Pixels().subspan(std::clamp(y, 0, picture.Height() - 1) * width, width);
        pixels.push_back(row.front());
        pixels.insert(pixels.end(), row.begin(), row.end());
        pixels.push_back(row.back());
    }
    return pixels;
}

Atlas::Picture CutOut(const Atlas::Region& region)
{
    const Texture& page = *region.Page;
    // Undoes the division by the page size in Pack; rounding matters, as plain truncation could
    // land one pixel short. The gutter stays behind because Pack adds a new one.
    const Int2 corner(glm::round(region.UvTopLeft * Vec2(page.Width(), page.Height()))), size(region.Size);
    std::vector<Pixel> pixels(size_t(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&page.Pixels()[size_t(corner.y + y) * page.Width() + corner.x], size.x,
                    &pixels[size_t(y) * size.x]);
    return {Texture(size.x, size.y, std::move(pixels)), region.Origin};
}

} // namespace

size_t Atlas::Hash::operator()(const Key& key) const
{
    constexpr size_t Prime = 1'000'003;
    return ((size_t(key.Kind) * Prime + key.Source) * Prime + size_t(key.Size)) * Prime + size_t(key.Variant);
}

const Atlas::Region* Atlas::Find(const Key& key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    // This stamp is what saves the entry in Trim.
    found->second.LastFrame = _frame;
    return &found->second.Region;
}

const Atlas::Region& Atlas::Add(const Key& key, const Picture& picture)
{
    // Pack runs even if the key exists, taking room while the old region stays, so call this only
    // after Find returns null.
    return _entries.emplace(key, Entry{Pack(picture), _frame}).first->second.Region;
}

Atlas::Region Atlas::Pack(const Picture& picture)
{
    const Texture& pixels = picture.Pixels;
    const Vec2 size(pixels.Width(), pixels.Height());
    if (std::max(pixels.Width(), pixels.Height()) > LargestShared) {
        _pixelsHeld += pixels.Pixels().size();
        // A region covering its whole texture is how Trim recognises a picture that is not on a
        // shared page.
        return {std::make_shared<Texture>(pixels), size, picture.Origin, Vec2(0), Vec2(1)};
    }
    const PixelRect place = Reserve(pixels.Width() + 2, pixels.Height() + 2);
    _page->Write(place, WithGutter(pixels));
    const Vec2 pageSize(PageWidth, PageHeight);
    // The region starts one pixel inside the reserved place, past the gutter.
    return {_page, size, picture.Origin, Vec2(place.X + 1, place.Y + 1) / pageSize, size / pageSize};
}

// Fills shelves from left to right, and opens a new one below the last when none suits.
PixelRect Atlas::Reserve(int width, int height)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A height of 25 rounds up to 32 and accepts shelves from 32 to 40; taller ones would
        // waste too much room.
        return candidate.Height >= shelfHeight && candidate.Height <= shelfHeight * 5 / 4 &&
               candidate.Used + width <= PageWidth;
    });
    if (shelf == _shelves.end()) {
        int y = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
        if (!_page || y + shelfHeight > PageHeight) {
            // Regions on the old page hold it by shared pointer, so it lives on, but no more
            // pictures are added to it.
            _page = std::make_shared<Texture>(PageWidth, PageHeight);
            _shelves.clear();
            y = 0;
        }
        // The whole shelf counts at once, however little of it is used.
        _pixelsHeld += size_t(shelfHeight) * PageWidth;
        shelf = _shelves.insert(_shelves.end(), {y, shelfHeight, 0});
    }
    shelf->Used += width;
    return {shelf->Used - width, shelf->Y, width, height};
}

void Atlas::Trim()
{
    // Entries used in the frame now ending carry this number; later ones get the next.
    const uint32_t lastFrame = _frame++;
    if (_pixelsHeld <= _budget)
        return;

    std::vector<std::pair<Key, Picture>> kept;
    _pixelsHeld = 0;
    std::erase_if(_entries, [&](const auto& keyed) {
        const auto& [region, frame] = keyed.second;
        if (frame != lastFrame)
            return true;
        const bool shared = region.UvSize != Vec2(1);
        // Copied out before packing, which writes over the current page from its top.
        if (shared)
            kept.emplace_back(keyed.first, CutOut(region));
        else
            _pixelsHeld += region.Page->Pixels().size();
        // Shared entries leave the map too, so that Add can insert them with their new regions.
        return shared;
    });
    _shelves.clear();
    for (const auto& [key, picture] : kept)
        Add(key, picture);
    // A screen that needs most of the budget all at once must not be packed again every frame.
    _budget = std::max(LeastBudget, _pixelsHeld * 3 / 2);
}

} // namespace grellan
