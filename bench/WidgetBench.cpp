/*
 * Times an idle frame, a ray cast, the making of quads and a drawn frame on the widget gallery.
 * OnGallery takes a plain function pointer, so the work passed to it must be a lambda without
 * captures.
 */
#include "drive/Driver.h"
#include "host/render/Overlay.h"
#include "host/widgets/Widgets.h"

#include <benchmark/benchmark.h>

namespace grellan {
namespace {

// Repeats some work on the widget gallery, once its pictures are in the atlas.
void OnGallery(benchmark::State& state, void (*work)(Driver&))
{
    GameOptions options;
    options.host.assetFolders = {ProgramFolder() + "/assets", ProgramFolder() + "/test-assets"};
    options.scene = "Scenes/WidgetGallery";
    Driver driver(options);
    driver.Start();
    driver.Draw();
    for (auto _ : state)
        work(driver);
}

BENCHMARK_CAPTURE(OnGallery, IdleFrame, [](Driver& driver) { driver.Frames(); });
BENCHMARK_CAPTURE(OnGallery, Raycast, [](Driver&) { Widgets::Raycast({270, 300}); });
BENCHMARK_CAPTURE(OnGallery, MakeQuads, [](Driver&) { Widgets::Paint(FramePace::Complete); });
// Goes by wall time, as processor time would leave out any waiting during the draw.
BENCHMARK_CAPTURE(OnGallery, DrawnFrame, [](Driver& driver) { driver.Draw(); })->UseRealTime();

} // namespace
} // namespace grellan
