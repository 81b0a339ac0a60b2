#include "app/Game.h"
#include "drive/Commands.h"
#include "framework/App.h"
#include "host/core/Files.h"
#include "host/input/Input.h"
#include "host/platform/DesktopLoop.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"

#include <benchmark/benchmark.h>
#include <numbers>

namespace grellan {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// As a player would leave the town and then take it up again.
constexpr Seconds Settling{6};
constexpr Seconds AtRest{8};
constexpr Seconds Dragged{5};
// The finger goes round a circle over the middle of the town, a turn a second.
constexpr float DragRadius = 0.15f;
constexpr double DragTurnsPerSecond = 1;

double ProcessorSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The real loop and window on a game. It settles, rests, and then has its camera dragged by a pointer as the window
// would post it. Frames are counted as the loop asks whether loading goes on. The window comes before the game.
class TownInAWindow {
public:
    struct Figures {
        double coresAtRest = 0, framesPerSecondAtRest = 0, framesPerSecondDragged = 0;
        // How far the camera went, which shows that the drag took.
        double tilesPanned = 0;
    };

    explicit TownInAWindow(Int2 size)
        : _window("", size, std::getenv("DISPLAY") ? Window::Mode::OnScreen : Window::Mode::OffScreen)
    {}

    Figures Run(Host& host)
    {
        DesktopLoop(host, _window).Run([&] { return Frame(); });
        return _figures;
    }

private:
    enum class Phase { Loading, Settling, Resting, Dragged, Done };

    bool Frame()
    {
        if (!App::IsLoadingCompleted())
            return true;
        ++_frames;
        const auto now = SteadyClock::now();
        const Seconds inPhase = now - _phaseStart;
        switch (_phase) {
        case Phase::Loading: Enter(Phase::Settling, now); break;
        case Phase::Settling:
            if (inPhase >= Settling)
                Enter(Phase::Resting, now);
            break;
        case Phase::Resting:
            if (inPhase < AtRest)
                break;
            _figures.coresAtRest = (ProcessorSeconds() - _processorAtStart) / inPhase.count();
            _figures.framesPerSecondAtRest = _frames / inPhase.count();
            Enter(Phase::Dragged, now);
            _cameraPlace = CameraPlace();
            Input::PostPointer(FingerAt(0), true);
            break;
        case Phase::Dragged:
            _figures.tilesPanned += glm::distance(std::exchange(_cameraPlace, CameraPlace()), _cameraPlace);
            if (inPhase < Dragged) {
                Input::PostPointer(FingerAt(inPhase.count()), true);
                break;
            }
            _figures.framesPerSecondDragged = _frames / inPhase.count();
            Input::PostPointer(FingerAt(inPhase.count()), false);
            Enter(Phase::Done, now);
            break;
        case Phase::Done: Host::Current().RequestQuit(); break;
        }
        return false;
    }

    void Enter(Phase phase, SteadyClock::time_point now)
    {
        _phase = phase;
        _phaseStart = now;
        _frames = 0;
        _processorAtStart = ProcessorSeconds();
    }

    static Vec3 CameraPlace() { return Camera::Main()->Object().Position(); }

    // It starts a little off the middle of the screen and goes round it.
    static Vec2 FingerAt(double seconds)
    {
        const double angle = 2 * std::numbers::pi * DragTurnsPerSecond * seconds;
        const Vec2 fraction = Vec2(0.5f) + DragRadius * Vec2(std::cos(angle), std::sin(angle));
        return fraction * Vec2(Screen::Size());
    }

    Window _window;
    Phase _phase = Phase::Loading;
    SteadyClock::time_point _phaseStart;
    int _frames = 0;
    double _processorAtStart = 0;
    Vec3 _cameraPlace{};
    Figures _figures;
};

// A played town's save.
TownInAWindow::Figures RunOnSave(const std::string& save, Int2 size)
{
    TownInAWindow town(size);
    TemporaryFolder data;
    Files::Replace(data.Path() + "/Save_0.dat", Files::Read(ProgramFolder() + "/test-assets/" + save).value());
    Files::Replace(data.Path() + "/settings.json", R"({"cs":0})");
    GameOptions options;
    options.host.dataFolder = data.Path();
    options.host.screenSize = size;
    Game game(options);
    return town.Run(game.GetHost());
}

// A new game whose tutorial is played to its end, as a newcomer does it, with the gem shop that it opens and the job
// list that it points at closed again; then the same game goes on in the window.
TownInAWindow::Figures RunAfterTheTutorial(Int2 size)
{
    TownInAWindow town(size);
    Driver driver;
    driver.Options().host.screenSize = size;
    driver.Start();
    for (const auto* line : {"follow", "tap GemShop/ButtonClose", "follow", "backout"})
        RunCommand(driver, line);
    const auto figures = town.Run(driver.RunningHost());
    driver.Quit();
    return figures;
}

// The processor's cores kept busy while the town is left alone, and the frames drawn while its camera is dragged.
// Its time is that of the whole run. In a window under a virtual display when there is one, else off screen.
void TheTownInAWindow(benchmark::State& state, bool afterTheTutorial)
{
    const Int2 size(state.range(0), state.range(1));
    TownInAWindow::Figures figures;
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        figures = afterTheTutorial ? RunAfterTheTutorial(size) : RunOnSave("Saves/Middle.json", size);
        state.SetIterationTime(Seconds(SteadyClock::now() - start).count());
    }
    state.counters["cores_at_rest"] = figures.coresAtRest;
    state.counters["fps_at_rest"] = figures.framesPerSecondAtRest;
    state.counters["fps_dragged"] = figures.framesPerSecondDragged;
    state.counters["tiles_panned"] = figures.tilesPanned;
}
// Both sizes, one run each.
void InAWindow(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"width", "height"})
        ->Args({540, 960})
        ->Args({1280, 720})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
}
BENCHMARK_CAPTURE(TheTownInAWindow, Middle, false)->Apply(InAWindow);
BENCHMARK_CAPTURE(TheTownInAWindow, AfterTheTutorial, true)->Apply(InAWindow);

} // namespace
} // namespace grellan
