#pragma once

#include "host/render/Texture.h"

#include <memory>
#include <unordered_map>

namespace grellan {

// Packs glyphs, sprites and shape corners into shared pages the first time each is drawn, so that a window needs one
// texture.
class Atlas {
public:
    enum class Kind : uint8_t { Glyph, Corner, Sprite };

    // What a picture shows, and the numbers that tell its sizes and variants apart.
    struct Key {
        Atlas::Kind Kind;
        uint32_t Source = 0;
        int Size = 0;
        int Variant = 0;

        bool operator==(const Key&) const = default;
    };
    struct Picture {
        Texture Pixels;
        Vec2 Origin{0};
    };
    struct Region {
        std::shared_ptr<const Texture> Page;
        Vec2 Size{0};
        Vec2 Origin{0};
        Vec2 UvTopLeft{0};
        Vec2 UvSize{0};

        // A point of the picture given from its bottom left (0, 0) to its top right (1, 1).
        Vec2 Uv(Vec2 at) const { return UvTopLeft + UvSize * Vec2(at.x, 1 - at.y); }
    };

    const Region* Find(const Key& key);
    template <class Rasteriser>
    const Region& Get(const Key& key, Rasteriser rasterise)
    {
        const Region* found = Find(key);
        return found ? *found : Add(key, rasterise());
    }

    // Between frames: once pictures have piled up, keeps only those that the last frame asked for. Doing so before the
    // page is full spares a second one, between which the draw calls would go back and forth.
    void Trim();

private:
    static constexpr int PageWidth = 2048;
    static constexpr int PageHeight = 1024;
    static constexpr size_t LeastBudget = size_t(PageWidth) * PageHeight * 7 / 8;

    struct Hash {
        size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int Used = 0;
    };

    struct Entry {
        Atlas::Region Region;
        uint32_t LastFrame = 0;
    };

    const Region& Add(const Key& key, const Picture& picture);
    Region Pack(const Picture& picture);
    PixelRect Reserve(int width, int height);

    std::unordered_map<Key, Entry, Hash> _entries;
    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    size_t _pixelsHeld = 0;
    size_t _budget = LeastBudget;
    uint32_t _frame = 0;
};

} // namespace grellan
