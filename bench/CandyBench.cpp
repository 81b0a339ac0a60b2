#include "drive/Driver.h"
#include "host/render/Texture.h"
#include "world/candy/CustomProductIcon.h"

#include <benchmark/benchmark.h>

namespace grellan {
namespace {

// From the template to the pixels, for the shape with the most triangles. The budget is 20 ms.
void CandyIcon(benchmark::State& state)
{
    Driver driver;
    driver.Options().tutorial = false;
    driver.Start();
    driver.Draw();
    for (auto _ : state) {
        const auto icon = CustomProductIcon::MakeCustomProductIcon("Jelly1", "Cherry", "Milk", "Mint");
        benchmark::DoNotOptimize(icon->Pixels().data());
    }
}
BENCHMARK(CandyIcon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace
} // namespace grellan
