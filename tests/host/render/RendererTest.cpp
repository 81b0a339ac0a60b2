/*
 * Checks the renderer by drawing small scenes and reading back single pixels, frame counters or
 * the window's own framebuffer. The fixture writes two models, builds a stage from them and keeps
 * a handle to the red block, which the tests move, recolour or copy. World points go through the
 * main camera to screen points and from there into a fresh screenshot, so a wrong conversion can
 * fail a test just as a wrong picture does.
 */
#include "host/render/Renderer.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/DrawList.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ModelIcon.h"
#include "host/render/ParticleSystem.h"
#include "host/render/TrailRenderer.h"
#include "host/render/gl/Gl.h"
#include "support/HostTest.h"

namespace grellan {
namespace {

constexpr Pixel White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Looks straight down on white ground, with the sun throwing shadows one unit along +x for each unit of height.
class RendererTest : public HostTest {
protected:
    // The models must be on disk before the stage names them. BuildStage is separate so that a
    // test can set up the stage again after a restart.
    RendererTest()
    {
        WriteAsset("Ground.yaml", "parts: [{quad: 400}]");
        WriteAsset("Block.yaml", "parts: [{box: [1, 2, 1], color: '#ff0000', glow: true}]");
        BuildStage();
    }

    void BuildStage()
    {
        Screen::Resize({160, 120});
        const auto stage = Build(R"(
            /Camera: {Position: [0, 20, 0], Rotation: [90, 0, 0], Camera: {IsMain: true, Layers: {Except: [Hidden]}}}
            /Sun: {Rotation: [45, 90, 0], Light: {}}
            /Ground: {MeshRenderer: {Model: Ground}}
            /Block: {MeshRenderer: {Model: Block}})");
        block = stage->Find("Block")->GetComponent<MeshRenderer>();
    }

    // Takes a new screenshot on each call, so a change made just before is already in it. Screen
    // points count y upwards from the bottom while At counts rows from the top, hence the flip: y
    // 35 on a screen 120 high reads row 85.
    static Pixel OnScreen(Vec2 point)
    {
        return PerRun<Renderer>().Screenshot().At(point.x, Screen::Height() - point.y);
    }
    static Pixel Seen(Vec3 point) { return OnScreen(Camera::Main()->WorldToScreenPoint(point)); }
    // Tells shade from sunlit white ground by the red channel. The block is pure red with R at
    // 255, so a point it covers counts as unshaded.
    static bool IsShaded(float x, float z) { return Seen({x, 0, z}).R < 215; }
    static const FrameStats& Drawn()
    {
        PerRun<Renderer>().DrawFrame();
        return PerRun<Renderer>().Stats();
    }

    Ref<MeshRenderer> block;
};

TEST_F(RendererTest, ConversionsAgreeWithEachOtherAndWithThePicture)
{
    const auto camera = Camera::Main();
    const Vec3 top(3, 2, -2);
    block->Object().SetPosition({3, 0, -2});
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreenPoint(top);
        EXPECT_GT(screen.x, 80);
        EXPECT_LT(screen.y, 60);
        // The camera is at height 20 and the point at height 2, so its depth is 18 in both
        // projections.
        EXPECT_NEAR(screen.z, 18, 1e-3);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), top), 1e-3);
        EXPECT_LT(glm::distance(*camera->ScreenPointToRay(screen).HitPlane(top, Axis::Up), top), 1e-3);
        EXPECT_EQ(OnScreen(screen), Red);
    }
}

TEST_F(RendererTest, ShadowsFollowTheirCastersAndLeaveNothingBehind)
{
    // The block is 1 wide and 2 high, so its shadow runs along the ground from its edge at 0.5 to
    // 2.5: 1.8 lies in it, 3.2 beyond it and -1.8 on the sunny side.
    EXPECT_TRUE(IsShaded(1.8f, 0));
    EXPECT_FALSE(IsShaded(-1.8f, 0));
    EXPECT_FALSE(IsShaded(3.2f, 0));

    block->Object().SetPosition({-4, 0, -3});
    EXPECT_FALSE(IsShaded(1.8f, 0));
    EXPECT_TRUE(IsShaded(-2.2f, -3));

    // The block now ends at -7.9 and its shadow at -5.9, so -6.6 is shaded although the caster is
    // out of view.
    block->Object().SetPosition({-8.4f, 0, 0});
    EXPECT_TRUE(IsShaded(-6.6f, 0)) << "cast from outside the view";

    Camera::Main()->Object().SetPosition({128, 20, 0});
    EXPECT_FALSE(IsShaded(128 - 6.6f, 0)) << "where the shadow map repeats";

    Camera::Main()->Object().SetPosition({0, 20, 0});
    block->Object().SetActive(false);
    EXPECT_FALSE(IsShaded(-6.6f, 0));
}

TEST_F(RendererTest, ChangesOfLookShowInTheNextFrame)
{
    const Vec3 top(0, 2, 0);
    EXPECT_EQ(Seen(top), Red);
    const auto material = std::make_shared<Material>(Material{.Color = {0, 0, 1}});
    block->SetAllMaterials(material);
    EXPECT_EQ(Seen(top), Blue);
    // The block shares this material, so the edit must show without setting it again. A stale copy
    // of the colour would still give blue.
    material->Color = {0, 1, 0};
    EXPECT_EQ(Seen(top), Green);
    block->SetProperty("_Grayscale", 1);
    EXPECT_EQ(Seen(top), (Pixel{163, 159, 179, 255}));
    block->Color = Color{0, 0, 0, 0.5f};
    EXPECT_THAT(Seen(top).R, testing::AllOf(testing::Gt(60), testing::Lt(130)));
}

TEST_F(RendererTest, DrawsOnlyWhatIsSeenAndAllOfItInOneCall)
{
    const int alone = Drawn().Triangles;
    EXPECT_EQ(alone, 4);
    // These three copies must add no triangles: one is far to the side, one in a layer the main
    // camera excepts, and one shrunk to nothing.
    Instantiate(block, {}, Pose{{50, 0, 0}});
    Instantiate(block)->Object().SetLayer(Layer::Named("Hidden"));
    Instantiate(block)->Object().SetLocalScale(0);
    EXPECT_EQ(Drawn().Triangles, alone);

    // More than the vertex pool has room for.
    for (int i = 0; i < 200; ++i)
        Instantiate(block, {}, Pose{{-3, 0, 3}});
    EXPECT_EQ(Drawn().DrawCalls, 1);
    EXPECT_EQ(Seen({-3, 2, 3}), Red);
    EXPECT_EQ(Seen({0, 2, 0}), Red);
}

TEST_F(RendererTest, OverlayIsClippedMergedAndKeptUpToDate)
{
    const auto texture = std::make_shared<Texture>(2, 2, Blue);
    const DrawVertex quad[] = {
        {{0, 0}, {0, 1}, White}, {{40, 0}, {1, 1}, White}, {{40, 40}, {1, 0}, White}, {{0, 40}, {0, 0}, White}};
    DrawList list;
    list.SetClip(Rect{{0, 0}, {20, 40}});
    list.AddQuads(texture, quad);
    PerRun<Renderer>().SetOverlay([&](OverlayPainter& painter) {
        painter.PaintOnScreen(list, Mat4(1));
        painter.PaintOnScreen(list, Mat4(1));
    });
    // One call is for the scene and one for both paintings of the list, which share texture and
    // clip.
    EXPECT_EQ(Drawn().DrawCalls, 2);
    EXPECT_EQ(OnScreen({5, 35}), Blue);
    EXPECT_NE(OnScreen({25, 35}), Blue);

    // Texel (0, 0) lies at the quad's upper left, since v is 0 along the edge at y 40. It covers y
    // 20 to 40, so (5, 35) turns green and (5, 5) stays blue.
    texture->Write({0, 0, 1, 1}, {&Green, 1});
    EXPECT_EQ(OnScreen({5, 35}), Green);
    EXPECT_EQ(OnScreen({5, 5}), Blue);
}

TEST_F(RendererTest, AnIconCameraOutlinesItsTargetOnAClearBackground)
{
    const auto camera = Build(R"(
        Layer: Hidden
        Camera: {Orthographic: true, OrthographicSize: 2, Layers: [Hidden]}
        OutlineRenderer: {DilationSteps: 3}
        OutlineTarget: {Renderers: [Candy]}
        /Candy: {Position: [0, -1, 5], MeshRenderer: {Model: Block}})")
                            ->GetComponent<Camera>();
    const Texture icon = PerRun<Renderer>().Snapshot(*camera, {40, 40});
    // The view is 4 units high on 40 pixels, so the block, 1 unit wide, covers columns 15 to 24.
    // Three dilation steps whiten 25, 26 and 27, and 28 is background.
    EXPECT_EQ(icon.At(24, 20), Red);
    EXPECT_EQ(icon.At(25, 20), White);
    EXPECT_EQ(icon.At(27, 20), White);
    EXPECT_EQ(icon.At(28, 20).A, 0);

    // Against a background the line is drawn in another way, and must come out as wide.
    camera->Background = Color{0, 0, 0, 1};
    const Texture picture = PerRun<Renderer>().Snapshot(*camera, {40, 40});
    EXPECT_EQ(picture.At(27, 20), White);
    EXPECT_EQ(picture.At(28, 20).R, 0);
}

TEST_F(RendererTest, AModelIconCanBeFirstNeededInTheMiddleOfAFrame)
{
    EXPECT_EQ(ModelIcon().Of("Nowhere"), nullptr);
    const auto icon = ModelIcon{.Size = 32}.Of("Block");
    const DrawVertex quad[] = {
        {{0, 0}, {0, 1}, White}, {{32, 0}, {1, 1}, White}, {{32, 32}, {1, 0}, White}, {{0, 32}, {0, 0}, White}};
    DrawList list;
    list.AddQuads(icon, quad);
    // The painter runs inside the frame that OnScreen draws and refers to the local list, which
    // must outlive that frame.
    PerRun<Renderer>().SetOverlay([&](OverlayPainter& painter) { painter.PaintOnScreen(list, Mat4(1)); });
    EXPECT_EQ(OnScreen({16, 16}), Red);
    EXPECT_EQ(icon->At(0, 0).A, 0);
}

// Without samples the frame is drawn straight into the window, which must hold the same picture, depth and all.
TEST_F(RendererTest, TheWindowShowsWhatAScreenshotShows)
{
    block->Object().SetPosition({3, 0, -2});
    const Texture screenshot = PerRun<Renderer>().Screenshot();
    PerRun<Renderer>().DrawFrame();
    const int width = screenshot.Width(), height = screenshot.Height();
    std::vector<Pixel> window(static_cast<std::size_t>(width) * height);
    // Framebuffer 0 is the window. Rows of four-byte pixels fit GL's default pack alignment of 4,
    // so they carry no padding at any width.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, window.data());

    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // GL returns the bottom row first, a screenshot the top row.
            const Pixel shown = window[static_cast<std::size_t>(height - 1 - y) * width + x];
            const Pixel taken = screenshot.At(x, y);
            differing += std::tie(shown.R, shown.G, shown.B) != std::tie(taken.R, taken.G, taken.B);
        }
    EXPECT_EQ(differing, 0);
    // Two equally empty pictures would match as well, so the block must also be there.
    EXPECT_EQ(OnScreen(Camera::Main()->WorldToScreenPoint({3, 2, -2})), Red);
}

TEST_F(RendererTest, DrawsAgainAfterAResizeAndARestart)
{
    Drawn();
    Screen::Resize({300, 500});
    EXPECT_EQ(Seen({0, 2, 0}), Red);
    Restart();
    BuildStage();
    EXPECT_EQ(Seen({0, 2, 0}), Red);
}

TEST_F(RendererTest, ParticlesAndTrailsShowAndThenPassAway)
{
    const auto effects = Build("{ParticleSystem: {Burst: 5, Rate: 10, Duration: 1, Seconds: 2}, "
                               "TrailRenderer: {Color: '#0000ff', Width: 1, Seconds: 1}, Position: [-4, 1, 3]}");
    const auto particles = effects->GetComponent<ParticleSystem>();
    // A frame at each place lets the trail span both, and the point checked lies halfway between
    // them.
    Frames();
    effects->SetPosition({4, 1, 3});
    Frames();
    EXPECT_EQ(Seen({0, 1, 3}), Blue);

    particles->Play();
    Run(1.5f);
    // The burst gives 5 and the rate 10 in its one second. Each particle lives 2 seconds, so none
    // has gone by 1.5.
    EXPECT_EQ(particles->ParticleCount(), 15);
    EXPECT_GT(Drawn().Triangles, 100);
    Run(2);
    EXPECT_FALSE(particles->IsPlaying());
    // After 3.5 seconds the last particles, born by second 1, are past their end at 3, and the
    // trail has faded too. The bare stage's count remains.
    EXPECT_EQ(Drawn().Triangles, 4);
}

} // namespace
} // namespace grellan
