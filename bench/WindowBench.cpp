#include "drive/Driver.h"
#include "framework/App.h"
#include "framework/scene/ISelectable.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/SaveData.h"
#include "host/scene/Scene.h"
#include "host/widgets/Widgets.h"
#include "ui/framework/UICanvas.h"
#include "ui/hud/navigation/UIBuildingsList.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <map>

namespace grellan {

namespace {

constexpr double BudgetMilliseconds = 8;
constexpr int Runs = 3;
constexpr int OpeningFrames = 60;
constexpr int RichLevel = 17;

// By this thread's own clock, which a busy machine does not disturb.
double MillisecondsOf(const auto& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// Opens every window of the shipped scene for the first time, and notes the slowest frame of each opening.
class WindowTour {
public:
    explicit WindowTour(bool painted) : _painted(painted)
    {
        _driver.Options().tutorial = false;
        _driver.Start();
        FurnishTown();
        _driver.Draw();
        _windows = Scene::FindComponent<UICanvas>()->Windows;
        std::erase_if(_windows, [](const auto& window) { return window->DefaultState; });
    }

    // Windows that need a subject get it as in play, by a tap on the town. The others are simply told to open.
    std::map<std::string, double> Run()
    {
        for (const auto& sight : Scene::Root().GetComponentsInChildren<ISelectable>())
            Try([&] { sight->Select(); });
        Try([] { Scene::FindComponent<UIBuildingsList>()->ShowCategory(Constants::CategoryDecoration); });
        for (const auto& window : _windows) {
            if (!_slowestFrames.contains(window->Object().Name()))
                Try([&] { window->Open(); });
        }
        return _slowestFrames;
    }

    int WindowCount() const { return static_cast<int>(_windows.size()); }

private:
    // One of every building and some of every good, so that the windows are as full as they get.
    void FurnishTown()
    {
        App::CurrentSaveData().PlayerSave.Level = RichLevel;
        const DefinitionsData& tables = App::Definitions().GetDefinitions();
        for (const ResourceDefinition& resource : tables.Resources) {
            if (resource.Storage)
                App::Resources().AddResource(resource.Id, 1, true);
        }
        Vec3 place{3, 0, 28};
        for (const BuildingDefinition& building : tables.Buildings) {
            if (building.UiList == Constants::CategoryBuilding) {
                BuildingData::CreateNewBuilding(building, place, NoRotation)->BuildingSave.BuildTask = nullptr;
                place.x += 3;
            }
        }
        _driver.Restart();
    }

    void Try(const std::function<void()>& open)
    {
        double slowest = 0;
        try {
            slowest = MillisecondsOf([&] {
                open();
                Frame();
            });
        } catch (const Error&) {
            return CloseAll();
        }
        for (int frame = 0; frame < OpeningFrames; ++frame)
            slowest = std::max(slowest, MillisecondsOf([this] { Frame(); }));

        for (const auto& window : _windows) {
            if (window->IsOpen())
                _slowestFrames.try_emplace(window->Object().Name(), slowest);
        }
        CloseAll();
    }

    void Frame()
    {
        _driver.Frames();
        if (_painted)
            Widgets::Paint();
        else
            Widgets::Settle();
    }

    void CloseAll()
    {
        for (const auto& window : _windows) {
            if (window->IsOpen())
                window->Close();
        }
        _driver.Wait(1);
    }

    Driver _driver;
    bool _painted;
    std::vector<Ref<UIWindow>> _windows;
    std::map<std::string, double> _slowestFrames;
};

// Its time is that of the slowest window; the counters give each one's, in milliseconds. A first opening can be timed
// only once a run, so the best of a few runs stands for it.
void OpenEveryWindow(benchmark::State& state, bool painted)
{
    for (auto _ : state) {
        std::map<std::string, double> best;
        int windows = 0;
        for (int run = 0; run < Runs; ++run) {
            WindowTour tour(painted);
            windows = tour.WindowCount();
            for (const auto& [name, milliseconds] : tour.Run()) {
                double& record = best.try_emplace(name, milliseconds).first->second;
                record = std::min(record, milliseconds);
            }
        }

        double slowest = 0;
        int late = 0;
        for (const auto& [name, milliseconds] : best) {
            state.counters[name] = milliseconds;
            slowest = std::max(slowest, milliseconds);
            late += milliseconds > BudgetMilliseconds;
        }
        state.SetIterationTime(slowest / 1e3);
        state.SetLabel(
            fmt::format("{} of {} windows opened, {} over {} ms", best.size(), windows, late, BudgetMilliseconds));
    }
}

// Painting adds the first rasterising of a window's letters and pictures.
BENCHMARK_CAPTURE(OpenEveryWindow, LaidOut, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenEveryWindow, Painted, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace grellan
