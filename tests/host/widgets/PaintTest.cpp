/*
 * Checks what widgets look like by painting real frames and sampling a few pixels, and checks the
 * atlas that holds their pictures. Look turns sampled pixels into a short string, so that one
 * comparison covers a whole shape. Where a letter would be too coarse, a test compares raw pixels,
 * batches or texture widths instead. The last test drives an Atlas directly, without a scene.
 */
#include "WidgetTest.h"

#include "host/data/ClassRegistry.h"
#include "host/render/DrawList.h"
#include "host/render/Renderer.h"
#include "host/widgets/Image.h"
#include "host/widgets/MeshModifier.h"
#include "host/widgets/Widgets.h"
#include "host/widgets/paint/Atlas.h"

namespace grellan {
namespace {

class PaintTest : public WidgetTest {
protected:
    // What covers each pixel: a capital for red, green, blue or white, a dash for grey and a dot for black.
    std::string Look(std::initializer_list<Int2> pixels)
    {
        const Texture shot = PerRun<Renderer>().Screenshot();
        std::string seen;
        for (const Int2 at : pixels) {
            // Points are given with y upwards, as in Edges, while the rows of a screenshot count
            // from the top.
            const Pixel pixel = shot.At(at.x, shot.Height() - 1 - at.y);
            // Red adds 1, green 2 and blue 4, which indexes the string below: white is 7 and gives
            // W, and a mix such as yellow is 3 and gives a question mark.
            const int lit = (pixel.R > 240) + 2 * (pixel.G > 240) + 4 * (pixel.B > 240);
            seen += lit == 0 && pixel.R > 15 ? '-' : ".RG?B??W"[lit];
        }
        return seen;
    }
};

class Shifter : public MeshModifier {
    CLASS(Shifter, MeshModifier);

    void ModifyMesh(WidgetMesh& mesh) override
    {
        for (DrawVertex& vertex : mesh.Vertices)
            vertex.Position.x += 100;
    }
};

TEST_F(PaintTest, BoxesAreRoundedOutlinedFilledClippedAndModified)
{
    // The scene text names Shifter, so the class has to be registered before Show builds it.
    ClassRegistry::Add<Shifter>();
    Show(R"(
/Card: {RectTransform: {Anchor: BottomLeft, Size: 100}, Image: {Radius: 30, Outline: 6, OutlineColor: "#ff0000"}}
/Pie: {RectTransform: {Size: 100}, Image: {Fill: Radial, FillAmount: 0.75}}
/Window:
  RectTransform: {Anchor: TopLeft, Size: 100}
  CanvasGroup: {Clip: true, Alpha: 0.5}
  /Large: {RectTransform: {Size: 300}, Image: {}}
/Shifted: {RectTransform: {Anchor: Left, Size: 20}, Image: {}, Shifter: {}}
)");
    // The radius cuts away the corner at 3,3. The outline lies inside the box, so 2 and 99 are
    // red, 8 is already white and 100 is outside.
    EXPECT_EQ(Look({{3, 3}, {50, 2}, {50, 8}, {50, 50}, {99, 50}, {100, 50}}), ".RWWR.");
    // The pie is centred on 270,480 and fills clockwise from the top, so at three quarters it is
    // the upper left that stays empty.
    EXPECT_EQ(Look({{290, 500}, {290, 460}, {250, 460}, {250, 500}}), "WWW.");
    // Large reaches to x = 200, but its parent clips it at 100, and half alpha over black gives
    // grey.
    EXPECT_EQ(Look({{95, 900}, {105, 900}}), "-.");
    EXPECT_EQ(Look({{10, 480}, {110, 480}}), ".W");
}

TEST_F(PaintTest, AFadedBoxHidesItsLipRatherThanShowItThroughItsFace)
{
    Show(R"(
/Faded:
  RectTransform: {Anchor: BottomLeft, Size: 100}
  CanvasGroup: {Alpha: 0.5}
  Image: {Radius: 20, Lip: 10, LipColor: "#ff0000"}
/Solid: {RectTransform: {Anchor: BottomRight, Size: 100}, Image: {Radius: 20, Lip: 10, LipColor: "#ff0000"}}
)");
    const Texture shot = PerRun<Renderer>().Screenshot();
    const auto at = [&](int x, int y) { return shot.At(x, shot.Height() - 1 - y); };
    // Look would give a dash for both points, even with some red shining through, so the pixels
    // themselves are compared.
    EXPECT_EQ(at(50, 30), at(50, 80));
    EXPECT_EQ(Look({{shot.Width() - 50, 4}, {shot.Width() - 50, 30}}), "RW");
}

TEST_F(PaintTest, SpritesStandUprightKeepTheirAspectAndShareOneBatchWithText)
{
    WriteAsset("Flag.svg", R"(<svg viewBox="0 0 20 10"><path d="M0 0h20v5H0z" fill="#f00"/>
<path d="M0 5h10v5H0z" fill="#00f"/></svg>)");
    Show(R"(
/Flag: {RectTransform: {Size: 200}, Image: {Sprite: Flag}}
/Label: {RectTransform: {Anchor: Top, Size: 100}, Image: {Radius: 9}, Text: {Text: Hi, Outline: 2}}
)");
    Image& flag = Get<Image>("Flag");
    // A 2:1 picture in a 200 square covers y 430 to 530, so 540 is empty. The lower right quarter
    // of the flag has no path and stays black.
    EXPECT_EQ(Look({{200, 540}, {200, 520}, {200, 440}, {340, 440}}), ".RB.");
    EXPECT_EQ(Widgets::Paint(FramePace::Complete).Batches().size(), 1u);
    flag.SetGrey(true);
    EXPECT_EQ(Look({{200, 520}}), "-");

    flag.SetGrey(false);
    const auto texture = std::make_shared<Texture>(600, 600, Pixel{0, 255, 0, 255});
    flag.SetSprite(std::make_shared<Sprite>(texture));
    EXPECT_EQ(Look({{200, 540}}), "G");
}

TEST_F(PaintTest, ABrokenPictureIsReportedOnceAndLeavesTheRest)
{
    WriteAsset("Broken.png", "not a picture");
    Show("/Back: {Image: {}}\n/Broken: {Image: {Sprite: Broken}}");
    EXPECT_EQ(Look({{270, 480}}) + Look({{270, 480}}), "WW");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.png")));
}

TEST_F(PaintTest, ALiveFrameCatchesUpWithItsSpritesAndNeverDropsOneThatGrows)
{
    WriteAsset("Dot.svg", R"(<svg viewBox="0 0 2 2"><circle cx="1" cy="1" r="1"/></svg>)");
    Show("/Dot: {RectTransform: {Size: 500}, Image: {Sprite: Dot}}");
    const auto shownWidth = [] {
        const auto batches = Widgets::Paint(FramePace::Live).Batches();
        return batches.empty() ? 0 : batches.front().Texture->Width();
    };
    while (shownWidth() == 0) {
    }
    Get<Image>("Dot").Object().SetLocalScale(4);
    // The dot grows from 500 to 2000 pixels. Until a texture 2048 wide arrives, a live frame may
    // show the old picture but not an empty screen.
    for (int width = 0; width != 2048; width = shownWidth())
        ASSERT_NE(shownWidth(), 0);
}

TEST(AtlasTest, KeepsWhatEveryFrameNeedsOnOnePageWhileOthersComeAndGo)
{
    const Atlas::Key first{Atlas::Kind::Sprite, 1}, steady{Atlas::Kind::Glyph};
    const Pixel red{255, 0, 0, 255};
    Atlas atlas;
    const auto page = atlas.Get(first, [] { return Atlas::Picture{Texture(30, 30)}; }).Page;
    atlas.Get(steady, [&] { return Atlas::Picture{Texture(30, 30, red)}; });
    for (uint32_t source = 2; source < 500; ++source) {
        atlas.Trim();
        const auto passing = atlas.Get({Atlas::Kind::Sprite, source}, [] { return Atlas::Picture{Texture(99, 99)}; });
        // Looking the glyph up in each round is what keeps it through Trim. Its region is fetched
        // anew because it may have moved within the page, and the red pixel shows that its
        // contents moved along.
        const Atlas::Region* kept = atlas.Find(steady);
        ASSERT_TRUE(kept && kept->Page == page && passing.Page == page);
        const Int2 middle(kept->Uv(Vec2(0.5f)) * Vec2(page->Width(), page->Height()));
        ASSERT_EQ(page->At(middle.x, middle.y), red);
    }
    // Nothing has asked for this key since the start, so its room must have been given up.
    EXPECT_FALSE(atlas.Find(first));
}

} // namespace
} // namespace grellan
