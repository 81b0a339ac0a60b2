#include "LateTown.h"
#include "Stopwatch.h"
#include "framework/scene/ISelectable.h"
#include "game/definitions/Definitions.h"
#include "host/physics/Collider.h"
#include "host/render/Overlay.h"
#include "host/scene/Scene.h"
#include "host/widgets/Widgets.h"
#include "ui/framework/UICanvas.h"
#include "ui/hud/navigation/UIBuildingsList.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <set>

namespace grellan {

namespace {

constexpr double BudgetMilliseconds = 8;
constexpr int Runs = 3;
constexpr int OpeningFrames = 60;

// Opens every window of the shipped scene for the first time, and notes the slowest frame of each opening.
class WindowTour {
public:
    explicit WindowTour(bool painted) : _painted(painted)
    {
        _town.Draw();
        _windows = Scene::FindComponent<UICanvas>()->Windows;
        std::erase_if(_windows, [](const auto& window) { return window->DefaultState; });
    }

    // Windows that need a subject get it as in play, by a tap on the town. The others are simply told to open.
    std::map<std::string, double> Run()
    {
        CloseAll();
        std::set<std::string> tried;
        for (const auto& sight : Scene::Root().GetComponentsInChildren<ISelectable>()) {
            const SceneObject& object = dynamic_cast<Component&>(*sight).Object();
            if (object.GetComponentInChildren<Collider>() && tried.insert(object.Name()).second)
                Try([&] { sight->Select(); });
        }
        Try([] { Scene::FindComponent<UIBuildingsList>()->ShowCategory(Constants::CategoryDecoration); });
        for (const auto& window : _windows) {
            if (!_slowestFrames.contains(window->Object().Name()))
                Try([&] { window->Open(); });
        }
        return _slowestFrames;
    }

    int WindowCount() const { return static_cast<int>(_windows.size()); }

private:
    void Try(const std::function<void()>& open)
    {
        double slowest = 0;
        try {
            slowest = MillisecondsOf(Stopwatch::Wall, [&] {
                open();
                Frame();
            });
        } catch (const std::exception&) {
            return CloseAll();
        }
        for (int frame = 0; frame < OpeningFrames; ++frame)
            slowest = std::max(slowest, MillisecondsOf(Stopwatch::Wall, [this] { Frame(); }));

        for (const auto& window : _windows) {
            if (window->IsOpen())
                _slowestFrames.try_emplace(window->Object().Name(), slowest);
        }
        CloseAll();
    }

    void Frame()
    {
        _town.Frames();
        if (_painted)
            Widgets::Paint(FramePace::Live);
        else
            Widgets::Settle();
    }

    void CloseAll()
    {
        for (const auto& window : _windows) {
            if (window->IsOpen())
                window->Close();
        }
        _town.Wait(1);
    }

    LateTown _town;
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
