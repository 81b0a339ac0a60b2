/*
 * Measures a frame of a crowded scene, from turning some trees until the picture is back in
 * memory. The scene is placed once, before the timing, so a timed step holds no loading or
 * placing. The draw calls and triangles are read after the last frame, while the town and its host
 * still exist.
 */
#include "host/Host.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace grellan {
namespace {

constexpr int StandInSide = 30;
constexpr int Movers = 20;

// A stand-in for a full town, from the gallery's models: 900 tiles, 300 buildings and a belt of trees.
class DrawnTown {
public:
    explicit DrawnTown(float cameraDistance)
    {
        Place("Land", {0, 0, 0});
        for (int x = -6; x < StandInSide + 6; ++x)
            for (int z = -6; z < StandInSide + 6; ++z)
                Fill(x, z);

        const auto eye = SceneObject::Create("Camera");
        eye->SetEulerAngles({40, 45, 0});
        // Stepping back along its own view keeps the origin in the middle of the picture at every
        // distance.
        eye->SetPosition(eye->Forward() * -cameraDistance);
        eye->AddComponent<Camera>()->IsMain = true;
        for (int i = 0; i < Movers; ++i) {
            const int column = i % 5, row = i / 5;
            _movers.push_back(Place("Tree", {column - 2.5f, 0, row - 2.5f}));
        }
    }

    // Reading the picture back waits until the driver has really finished it.
    void DrawFrame()
    {
        for (const auto& mover : _movers)
            mover->SetEulerAngles(mover->EulerAngles() + Vec3(0, 3, 0));
        benchmark::DoNotOptimize(PerRun<Renderer>().Screenshot());
    }

private:
    static Ref<SceneObject> Place(const std::string& model, Vec3 position, float scale = 1)
    {
        const auto object = SceneObject::Create(model);
        object->SetPosition(position);
        object->SetLocalScale(scale);
        object->AddComponent<MeshRenderer>()->Model = AssetStore::Load<Mesh>("Models/Gallery/" + model);
        return object;
    }

    // Fills every third cell of a row: 300 of the 900 in town, and 288 in the belt. For x = 1 and
    // z = 2 the sum 3 passes, (1 + 4) % 5 picks the first Cake, and it stands at (-14, 0, -13).
    static void Fill(int x, int z)
    {
        static constexpr const char* Buildings[] = {"Cake", "House", "Shapes", "Cake", "Tree"};
        const Vec3 position(x - StandInSide / 2, 0, z - StandInSide / 2);
        const bool inTown = std::min(x, z) >= 0 && std::max(x, z) < StandInSide;
        if (inTown)
            Place("Tile", position);
        // The index is worked out in town only, as a negative x or z could put it out of range.
        if ((x + z) % 3 == 0)
            Place(inTown ? Buildings[(x + 2 * z) % std::size(Buildings)] : "Tree", position, inTown ? 0.6f : 1);
    }

    // Declared before the host, which takes its path from here and is destroyed first.
    TemporaryFolder _data;
    Host _host{
        {.assetFolders = {ProgramFolder() + "/assets", ProgramFolder() + "/test-assets"}, .dataFolder = _data.Path()}};
    std::vector<Ref<SceneObject>> _movers;
};

void DrawFullTown(benchmark::State& state)
{
    DrawnTown town(state.range(0));
    // An untimed first picture keeps one-time work out of the figures.
    town.DrawFrame();
    for (auto _ : state)
        town.DrawFrame();
    state.counters["draw_calls"] = PerRun<Renderer>().Stats().DrawCalls;
    state.counters["triangles"] = PerRun<Renderer>().Stats().Triangles;
}

BENCHMARK(DrawFullTown)->ArgName("distance")->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace grellan
