#include "Allocations.h"
#include "drive/Commands.h"
#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/minions/MinionsManager.h"
#include "game/save/SaveData.h"
#include "host/render/Renderer.h"
#include "host/scene/Scene.h"
#include "world/grid/Blocker.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/minions/MinionMovement.h"

#include <benchmark/benchmark.h>

namespace grellan {
namespace {

constexpr int TopLevel = 25;
constexpr int TownSide = 30;

// The shipped town with every blocker cleared and every tile built on, seen from over its middle.
class FullTown : public Driver {
public:
    FullTown() : Driver(WithoutTutorial())
    {
        Start();
        App::CurrentSaveData().PlayerSave.Level = TopLevel;
        for (const auto& blocker : Scene::Root().GetComponentsInChildren<Blocker>())
            blocker->Remove();
        while (BuildOneOfEach()) {
        }
        Restart();
        RunCommand(*this, "look Tile_16_15");
        Wait(5);
    }

private:
    static GameOptions WithoutTutorial()
    {
        GameOptions options;
        options.tutorial = false;
        return options;
    }

    // Whether there was room for anything.
    static bool BuildOneOfEach()
    {
        bool built = false;
        for (const BuildingDefinition& definition : App::Definitions().GetDefinitions().Buildings) {
            if (!definition.UiList.empty())
                built |= Build(definition);
        }
        return built;
    }

    static bool Build(const BuildingDefinition& definition)
    {
        const auto isFree = [](Int3 cell) {
            const auto tile = App::GridManager().GetGridTile(cell);
            return tile && tile->IsFree();
        };
        const auto model = Scene::LoadTemplate(definition.TemplatePathFull)->GetComponent<BuildingBehaviourData>();
        for (int i = 0; i < TownSide * TownSide; ++i) {
            const Vec3 place = GridHelper::SnapBuildingModelToGrid(*model, {1 + i % TownSide, 0, 1 + i / TownSide});
            if (!std::ranges::all_of(GridHelper::GetBuildingGrids(place, NoRotation, model->GridSize), isFree))
                continue;
            const auto building = BuildingData::CreateNewBuilding(definition, place, NoRotation);
            building->BuildingSave.BuildTask = nullptr;
            return true;
        }
        return false;
    }
};

// The budget is 1 ms, and no allocation in a frame in which nothing happens.
void FullTownIdleFrame(benchmark::State& state)
{
    FullTown town;
    double allocatingFrames = 0;
    for (auto _ : state) {
        const auto before = AllocationCount();
        town.Frames();
        allocatingFrames += AllocationCount() > before ? 1 : 0;
    }
    state.counters["buildings"] = static_cast<double>(App::CurrentSaveData().Buildings.size());
    state.counters["frames_that_allocate"] = {allocatingFrames, benchmark::Counter::kAvgIterations};
}
BENCHMARK(FullTownIdleFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The same budget holds with all six minions on their way. Every other building makes room, which leaves a maze.
void FullTownWithMinions(benchmark::State& state)
{
    FullTown town;
    std::erase_if(App::CurrentSaveData().Buildings, [](const auto& building) {
        return building->BuildingSave.DefId != Constants::MinionLair && building->BuildingSave.Uid % 2 == 0;
    });
    while (App::MinionsManager().CanBuyMinion())
        App::MinionsManager().AddNewMinion();
    town.Restart();
    town.Wait(1);
    for (auto _ : state) {
        for (const auto& minion : App::MinionsManager().Minions()) {
            if (minion->Decision == MinionDecision::Idle)
                minion->MinionMovement->GoToGridTile(*App::GridManager().GetRandomFreeGridTile());
        }
        town.Frames();
    }
    state.counters["buildings"] = static_cast<double>(App::CurrentSaveData().Buildings.size());
    state.counters["minions"] = static_cast<double>(App::MinionsManager().Minions().size());
}
BENCHMARK(FullTownWithMinions)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The budget is 33 ms, 150 draw calls and 60,000 triangles, also with a building in hand and the grid highlighted.
void FullTownDrawn(benchmark::State& state)
{
    FullTown town;
    if (state.range(0)) {
        RunCommand(town, "press Tile_16_15");
        town.Wait(1);
    }
    town.Draw();
    for (auto _ : state) {
        town.Frames();
        // Reading the picture back waits until the driver has really finished it.
        benchmark::DoNotOptimize(PerRun<Renderer>().Screenshot());
    }
    state.counters["draw_calls"] = PerRun<Renderer>().Stats().DrawCalls;
    state.counters["triangles"] = PerRun<Renderer>().Stats().Triangles;
}
BENCHMARK(FullTownDrawn)
    ->ArgName("highlighted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(60);

} // namespace
} // namespace grellan
