#include "Allocations.h"
#include "LateTown.h"
#include "Stopwatch.h"
#include "drive/Commands.h"
#include "framework/App.h"
#include "game/economy/minions/MinionsManager.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/render/Renderer.h"
#include "world/grid/GridManager.h"
#include "world/minions/MinionMovement.h"

#include <benchmark/benchmark.h>

namespace grellan {
namespace {

constexpr int FramesInAMinute = 3600;
constexpr int DrawnFrames = 120;
constexpr double YearAway = 365 * 24 * 60 * 60;

void SendIdleMinionsOff()
{
    for (const auto& minion : App::MinionsManager().Minions()) {
        if (minion->Decision == MinionDecision::Idle)
            minion->MinionMovement->GoToGridTile(*App::GridManager().GetRandomFreeGridTile());
    }
}

// The budget is 1 ms, 8 ms for the slowest frame, and no allocation in a frame in which nothing happens.
void TownFrame(benchmark::State& state, LateTown::Plan plan)
{
    LateTown town(plan);
    double slowest = 0;
    double allocatingFrames = 0;
    for (auto _ : state) {
        if (plan == LateTown::Plan::Maze)
            SendIdleMinionsOff();
        const auto before = AllocationCount();
        slowest = std::max(slowest, MillisecondsOf(Stopwatch::Thread, [&] { town.Frames(); }));
        allocatingFrames += AllocationCount() > before ? 1 : 0;
    }
    state.counters["buildings"] = static_cast<double>(App::CurrentSaveData().Buildings.size());
    state.counters["minions"] = static_cast<double>(App::MinionsManager().Minions().size());
    state.counters["slowest_ms"] = slowest;
    state.counters["frames_that_allocate"] = allocatingFrames;
}
BENCHMARK_CAPTURE(TownFrame, Idle, LateTown::Plan::Packed)->Unit(benchmark::kMillisecond)->Iterations(FramesInAMinute);
BENCHMARK_CAPTURE(TownFrame, Walking, LateTown::Plan::Maze)->Unit(benchmark::kMillisecond)->Iterations(FramesInAMinute);

// The budget is 33 ms, and at the default zoom 150 draw calls and 60,000 triangles. The CPU column adds up all threads.
void TownDrawn(benchmark::State& state, const char* command)
{
    LateTown town;
    RunCommand(town, command);
    town.Wait(1);
    town.Draw();
    double slowest = 0;
    for (auto _ : state) {
        slowest = std::max(slowest, MillisecondsOf(Stopwatch::Wall, [&] {
                               town.Frames();
                               // Reading the picture back waits until the driver has really finished it.
                               benchmark::DoNotOptimize(town.Draw());
                           }));
    }
    state.counters["draw_calls"] = PerRun<Renderer>().Stats().DrawCalls;
    state.counters["triangles"] = PerRun<Renderer>().Stats().Triangles;
    state.counters["slowest_ms"] = slowest;
}

void AsDrawn(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(DrawnFrames);
}
BENCHMARK_CAPTURE(TownDrawn, AtRest, "wait 0")->Apply(AsDrawn);
BENCHMARK_CAPTURE(TownDrawn, GridHighlighted, "press Tile_16_15")->Apply(AsDrawn);
BENCHMARK_CAPTURE(TownDrawn, UnderADialog, "tap ButtonJobList")->Apply(AsDrawn);
BENCHMARK_CAPTURE(TownDrawn, ZoomedOut, "zoom -30")->Apply(AsDrawn);

// Every queue full, a year away, and the first frame after it. The budget is 10 ms.
void TownAfterAYear(benchmark::State& state)
{
    LateTown town;
    for (auto _ : state) {
        state.PauseTiming();
        LateTown::PutProducersToWork();
        town.Wait(1);
        Host::Current().SetPaused(true);
        Clock::Skip(YearAway);
        state.ResumeTiming();
        Host::Current().SetPaused(false);
        town.Frames();
    }
}
BENCHMARK(TownAfterAYear)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace grellan
