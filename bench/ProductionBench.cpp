#include "drive/Driver.h"
#include "framework/App.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingManager.h"
#include "host/core/Clock.h"

#include <benchmark/benchmark.h>

namespace grellan {

namespace {

constexpr double YearAway = 365 * 24 * 60 * 60;

// As many of everything that produces as the tables allow. They may overlap, which the clock does not mind.
void BuildEveryProducer()
{
    for (const auto& row : App::Definitions().GetDefinitions().Buildings) {
        for (int count = 0; row.ProductionSlots > 0 && count < row.Limit; ++count)
            BuildingData::CreateNewBuilding(row, {15, 0, 15}, NoRotation);
    }
}

void FillQueue(BuildingData& building)
{
    BuildingSave& save = building.BuildingSave;
    if (save.Production.empty())
        return;
    const ProductSave product{
        App::Definitions().GetOutputForBuilding(building.BuildingDefinition()).front()->ProductId};
    save.Shelf.clear();
    save.Queue.assign(building.BuildingDefinition().QueueSlots, std::make_shared<ProductSave>(product));
    if (!building.IsProducing())
        save.Production.front()->StartProduction(product);
    building.BuildingBehaviour->OnUpdatedProduction();
}

// Every queue full, and then a year away. The budget is 10 ms.
void CatchUpEveryQueue(benchmark::State& state)
{
    Driver driver;
    driver.Start();
    BuildEveryProducer();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& building : App::BuildingManager().Buildings())
            FillQueue(*building);
        Clock::Skip(YearAway);
        state.ResumeTiming();
        App::Time().CheckRunningTasks();
    }
}
BENCHMARK(CatchUpEveryQueue)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

} // namespace grellan
