#include "app/GameClasses.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/server/StandInBackend.h"
#include "framework/startup/AppController.h"
#include "host/core/Clock.h"
#include "host/core/Logger.h"
#include "host/data/Yaml.h"
#include "host/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace grellan {

namespace {

// All that the embedded server adds to a run: starting it, the client's start-up against it, and stopping it.
// The budget is 100 ms.
void StartUpAgainstTheEmbeddedServer(benchmark::State& state)
{
    Logger::SetEchoLevel(LogLevel::Warning);
    const TemporaryFolder data;
    const Value scene = ParseYaml("{AppController: {}, BackendExtension: {}}", "bench");
    for (auto _ : state) {
        Host host({.dataFolder = data.Path(), .virtualTime = DateTime(2026, 1, 5)});
        RegisterGameClasses();
        const LoopbackServer server{StandInBackend(Clock::UtcNow())};
        UseEmbeddedServer(server.Origin());
        const auto controller = Scene::Build(scene)->GetComponent<AppController>();
        while (!controller->IsInitialized() && !controller->Failure())
            host.Frame(1.0f / 60);
        state.counters["frames"] = static_cast<double>(Clock::FrameCount());
    }
}
BENCHMARK(StartUpAgainstTheEmbeddedServer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace grellan
