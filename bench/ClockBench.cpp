#include "framework/App.h"
#include "framework/FrameworkClasses.h"
#include "framework/time/TimeManager.h"
#include "host/Host.h"
#include "host/core/Clock.h"
#include "host/data/Yaml.h"
#include "host/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace grellan {

namespace {

constexpr double SecondsInAYear = 365 * 24 * 3600;

// A started application with nothing but its clock.
struct ClockOnly {
    TemporaryFolder data;
    Host host{{.dataFolder = data.Path(), .seed = 1, .virtualTime = DateTime(2026, 1, 1)}};

    ClockOnly()
    {
        RegisterFrameworkClasses();
        Scene::Build(ParseYaml("{AppController: {}, TimeManager: {}, AllLoadedExtension: {}}", "bench"));
        while (!App::IsLoadingCompleted())
            host.Frame(0);
    }
};

void StartNextMinute(double previousEnd)
{
    App::Time().StartTask(60, DateTime::FromOleDate(previousEnd), {WholeRun(), StartNextMinute});
}

// What the clock spends on one link of a chain: 525,600 one-minute tasks that start each other, beside 200 that never
// end. No chain of the game outgrows its queue and shelf; TownAfterAYear measures a real absence.
void FollowAChainOfTasks(benchmark::State& state)
{
    ClockOnly application;
    for (int i = 0; i < 200; ++i)
        App::Time().StartTask(1000 * SecondsInAYear);
    StartNextMinute(Clock::Now().ToOleDate());
    for (auto _ : state) {
        Clock::Skip(SecondsInAYear);
        App::Time().CheckRunningTasks();
    }
    state.counters["per_task"] = {SecondsInAYear / 60,
                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(FollowAChainOfTasks)->Unit(benchmark::kMillisecond);

void LookUpAnExtension(benchmark::State& state)
{
    ClockOnly application;
    for (auto _ : state)
        benchmark::DoNotOptimize(&App::Time());
}
BENCHMARK(LookUpAnExtension);

} // namespace

} // namespace grellan
