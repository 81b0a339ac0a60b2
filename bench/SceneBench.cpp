/*
 * Times single parts of the host: whole frames over tweens, animators, colliders and inactive
 * objects, then ray casts, navigation and sound synthesis. Each benchmark makes its own Stage
 * first, because Build and Scatter put their objects into the scene of the host it holds. The
 * number given with Arg arrives as state.range() and sets how many objects are scattered. Set-up
 * stays outside the timed loop.
 */
#include "Allocations.h"
#include "host/Host.h"
#include "host/audio/Synthesiser.h"
#include "host/core/Random.h"
#include "host/data/Yaml.h"
#include "host/navigation/NavSurface.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace grellan {
namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int LandSide = 30;

// A host with an empty scene.
struct Stage {
    // Declared before the host, so it is constructed first and destroyed last; the host keeps its
    // data in this folder.
    TemporaryFolder data;
    Host host{{.assetFolders = {ProgramFolder() + "/assets"},
               .dataFolder = data.Path(),
               .seed = 1,
               .virtualTime = DateTime(2026, 1, 1)}};

    void MeasureFrames(benchmark::State& state)
    {
        // One second of untimed frames comes before the first count, so allocations made only at
        // the start are left out.
        for (int i = 0; i < 60; ++i)
            host.Frame(FrameTime);
        const auto before = AllocationCount();
        for (auto _ : state)
            host.Frame(FrameTime);
        const auto made = static_cast<double>(AllocationCount() - before);
        // kAvgIterations divides the total by the iterations: 500 allocations over 1,000 frames
        // show as 0.5.
        state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
    }
};

Ref<SceneObject> Build(const std::string& yaml)
{
    return Scene::Build(ParseYaml(yaml, "bench"));
}

Vec3 RandomTile()
{
    return {Random::Range(0, LandSide), 0, Random::Range(0, LandSide)};
}

std::vector<Ref<SceneObject>> Scatter(std::int64_t count, const std::string& yaml)
{
    // The first object is built from the YAML and stays where that puts it; the others are copies
    // of it on random tiles. A count below one still gives one object.
    std::vector objects{Build(yaml)};
    while (std::ssize(objects) < count)
        objects.push_back(Instantiate(objects.front(), {}, Pose{RandomTile()}));
    return objects;
}

void TweeningObjects(benchmark::State& state)
{
    Stage stage;
    // Endless loops keep the number of running tweens constant, however many frames are measured.
    for (const auto& object : Scatter(state.range(), "Name: Mover"))
        Tween::Move(object, RandomTile(), Random::Range(1.0f, 2.0f)).Looped(Tween::Forever, Loop::Yoyo);
    stage.MeasureFrames(state);
}
BENCHMARK(TweeningObjects)->Arg(1'000)->Arg(10'000)->Arg(100'000);

void FrameOf(benchmark::State& state, const char* yaml)
{
    Stage stage;
    Scatter(state.range(), yaml);
    stage.MeasureFrames(state);
}
BENCHMARK_CAPTURE(FrameOf, Animators, "Animator: {Clips: {Bob: {Loop: true, Y: [0, 1, 0], Yaw: [0, 360]}}}")
    ->Arg(1'000);
BENCHMARK_CAPTURE(FrameOf, StaticColliders, "BoxCollider: {}")->Arg(1)->Arg(1'000);
BENCHMARK_CAPTURE(FrameOf, InactiveObjects, "{Active: false, NavAgent: {}, Animator: {}}")->Arg(1)->Arg(100'000);

void RayCastAmongColliders(benchmark::State& state)
{
    Stage stage;
    Scatter(state.range(), "BoxCollider: {}");
    // There is room for eight hits, whatever the number of colliders. The ray falls from (5, 10,
    // 5) to the ground at (15, 0, 15), the middle of the land.
    std::array<RayHit, 8> hits;
    for (auto _ : state)
        Physics::RayCast({{5, 10, 5}, {1, -1, 1}}, hits, 500);
}
BENCHMARK(RayCastAmongColliders)->Arg(1'000);

// Each frame takes in one tile, as after a change.
void FrameOfChangingObstacles(benchmark::State& state)
{
    Stage stage;
    Build("{Position: [14.5, 0, 14.5], NavSurface: {Size: 30}}");
    const auto obstacles = Scatter(state.range(), "NavObstacle: {}");
    // Takes in all the obstacles before timing starts, which leaves the loop only the one that
    // moves.
    stage.host.Frame(FrameTime);
    for (auto _ : state) {
        obstacles.front()->SetPosition(RandomTile());
        NavSurface::Refresh();
        stage.host.Frame(FrameTime);
    }
}
BENCHMARK(FrameOfChangingObstacles)->Arg(300);

void PathAmongObstacles(benchmark::State& state)
{
    Stage stage;
    Build("{Position: [14.5, 0, 14.5], NavSurface: {Size: 30}}");
    Scatter(state.range(), "NavObstacle: {}");
    // New ends on each pass average short and long paths; drawing them is part of the time.
    for (auto _ : state)
        NavSurface::Current()->FindPath(RandomTile(), RandomTile());
}
BENCHMARK(PathAmongObstacles)->Arg(300);

void SynthesiseTune(benchmark::State& state)
{
    Stage stage;
    const auto tune = AssetStore::Load<AudioClip>("Audio/SugarWaltz");
    for (auto _ : state)
        Synthesise(*tune);
}
BENCHMARK(SynthesiseTune)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace grellan
