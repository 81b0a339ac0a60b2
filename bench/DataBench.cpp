#include "drive/Driver.h"
#include "game/definitions/DefinitionsData.h"
#include "game/save/SaveData.h"
#include "game/save/SaveFiles.h"
#include "host/data/Json.h"

#include <benchmark/benchmark.h>

namespace grellan {

namespace {

constexpr int TownSize = 200;

// Reads all 23 files and parses them. The budget is 20 ms.
void LoadAllTables(benchmark::State& state)
{
    Driver driver;
    driver.Start();
    for (auto _ : state) {
        DefinitionsData data;
        data.ReadPackaged();
        data.Parse();
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

std::shared_ptr<BuildingData> BusyFactory(int number)
{
    const auto product = [] { return std::make_shared<ProductSave>(ProductSave{"StrawberryJam"}); };
    const auto slot = std::make_shared<Production>();
    slot->Empty = false;
    slot->Product = *product();
    slot->Task = std::make_shared<TimeTask>();
    slot->Task->Start = 46027.123456789 + number;
    slot->Task->End = slot->Task->Start + 0.01;

    const int column = number % 15, row = number / 15;
    const auto building = std::make_shared<BuildingData>();
    building->BuildingSave = {
        .DefId = "Factory_Jam",
        .Position = {column * 2 + 0.5f, 0, row * 2 + 0.5f},
        .Rotation = FromEuler({0, 90, 0}),
        .Queue = {product(), product()},
        .Production = {slot},
        .Shelf = {product(), product()},
    };
    return building;
}

// A town of 200 busy buildings. The budget is 5 ms.
void SaveToJson(benchmark::State& state)
{
    SaveData save;
    for (int number = 0; number < TownSize; ++number)
        save.Buildings.push_back(BusyFactory(number));
    for (auto _ : state)
        benchmark::DoNotOptimize(ToJson(save));
}
BENCHMARK(SaveToJson)->Unit(benchmark::kMillisecond);

SaveData BusyTown()
{
    SaveData save;
    for (int number = 0; number < TownSize; ++number)
        save.Buildings.push_back(BusyFactory(number));
    return save;
}

// The same town's file as the game writes it, with its check value (1) or without (0).
void WriteSaveFile(benchmark::State& state)
{
    const SaveData save = BusyTown();
    for (auto _ : state)
        benchmark::DoNotOptimize(state.range(0) ? SaveFiles::Sealed(ToJson(save)) : ToJson(save));
}
BENCHMARK(WriteSaveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Reads that file back as the game does at start-up, testing its check value (1) or not (0).
void ReadSaveFile(benchmark::State& state)
{
    const std::string file = SaveFiles::Sealed(ToJson(BusyTown()));
    for (auto _ : state) {
        const Value root = ParseJson(file);
        if (state.range(0))
            SaveFiles::CheckSeal(file, root, ClassOf<SaveData>());
        benchmark::DoNotOptimize(FromValue<SaveData>(root, {.strict = false, .exact = true}));
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(ReadSaveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace grellan
