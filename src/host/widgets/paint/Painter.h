#pragma once

#include "host/widgets/paint/Atlas.h"
#include "host/widgets/paint/Placement.h"
#include "host/widgets/paint/SpriteWorkshop.h"
#include "host/widgets/paint/WidgetMesh.h"
#include "host/widgets/text/Fonts.h"

#include <array>

namespace grellan {

class MeshModifier;
class Sprite;

// A rounded rectangle, or with a ring thickness only its rim, or with a blur its shadow.
struct RoundedBox {
    Rect Area;
    float Radius = 0; // the corners are squashed where there is no room for it
    float Ring = 0;
    float Blur = 0;
    bool Hollow = false; // the middle will be covered, so it need not be painted
};

// What graphics draw with, in their own space. Everything becomes quads over the atlas in one list of screen pixels.
// Meshes are made anew for each drawn frame: that is far cheaper than filling them, and nothing can go stale.
class Painter {
public:
    // The part of a graphic that lies on the inner side of two lines through one point.
    struct Wedge {
        Vec2 Point;
        Vec2 FirstNormal;
        Vec2 SecondNormal;
    };

    void BeginFrame(FramePace pace);
    const DrawList& List() const { return _list; }

    void BeginObject(const Placement& placement);
    void AddModifier(MeshModifier& modifier) { _modifiers.push_back(&modifier); }
    void EndGraphic();

    // Shows only what lies in the wedges given for this graphic, which are two at most.
    void KeepOnly(const Wedge& wedge) { _wedges.at(_wedgeCount++) = wedge; }
    void TurnGrey() { _grey = true; }
    bool IsOpaque() const { return _placement.Alpha >= 1; }
    // The nearest height that lies between two rows of pixels.
    float SnapToRow(float y) const;

    void DrawBox(const RoundedBox& box, Color bottom, Color top);
    // With a slice, a border of that many of the sprite's own units keeps its size while the middle stretches.
    void DrawSprite(const Sprite& sprite, const Rect& area, float slice, Color bottom, Color top);
    // The colours go round from the bottom left by the top left.
    void DrawGlyph(Glyph glyph, Vec2 pen, float size, float outline, const std::array<Color, 4>& colors);

private:
    // The lines that cut a picture into nine, in the graphic's space and in the picture's.
    struct Slices {
        std::array<Vec2, 4> Positions;
        std::array<Vec2, 4> Points;
    };

    const Atlas::Region* RegionOf(const Sprite& sprite, float scale);
    void DrawSlices(const Atlas::Region& region, const Slices& slices, Color bottom, Color top, bool hollow);
    void UsePage(const std::shared_ptr<const Texture>& page);
    Pixel Shade(Color color) const;
    void CutToWedges();
    void Flush();

    Atlas _atlas;
    SpriteWorkshop _sprites{_atlas};
    DrawList _list;
    Placement _placement;
    float _density = 1;
    bool _grey = false;
    std::vector<MeshModifier*> _modifiers;
    std::array<Wedge, 2> _wedges{};
    size_t _wedgeCount = 0;
    std::shared_ptr<const Texture> _page;
    WidgetMesh _mesh, _whole, _half;
    std::vector<uint32_t> _indices;
};

} // namespace grellan
