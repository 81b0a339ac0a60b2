/*
 * Times the real program as a child process and reads its peak memory. A late town first writes
 * the save, then quits before the game opens the same folder. The child's output is a pipe that
 * gives its process id, then the log line that ends the timing.
 */
#include "LateTown.h"
#include "Stopwatch.h"
#include "host/core/Files.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <thread>

namespace grellan {
namespace {

constexpr std::chrono::seconds LoadingScreenFade{3};

// The real program, drawing into a window that nobody sees.
class LaunchedGame {
public:
    explicit LaunchedGame(const std::string& dataFolder)
    {
        // Passed through the environment, so that the shell needs no escaping of the paths.
        setenv("GAME", (ProgramFolder() + "/grellan").c_str(), true);
        setenv("GAME_DATA", dataFolder.c_str(), true);
        // The shell prints its own id and `exec` keeps it, so the first line names the game's
        // process.
        _log.reset(popen(R"(echo $$; SDL_VIDEODRIVER=offscreen exec "$GAME" --data-dir "$GAME_DATA" 2>&1)", "r"));
        _process = std::stoi(NextLine());
    }
    ~LaunchedGame()
    {
        kill(_process, SIGTERM);
        // Reads on to the end, so that the game cannot block on a full pipe while it shuts down.
        while (std::fgetc(_log.get()) != EOF) {
        }
    }

    void AwaitLoading()
    {
        while (!NextLine().starts_with("Loading completed")) {
        }
    }

    double PeakResidentMegabytes() const
    {
        constexpr std::string_view Key = "VmHWM:";
        const std::string status = Files::Read(fmt::format("/proc/{}/status", _process)).value();
        // The kernel gives kB, and `stod` stops at the unit: 204800 kB becomes 200.
        return std::stod(status.substr(status.find(Key) + Key.size())) / 1024;
    }

private:
    std::string NextLine()
    {
        std::array<char, 512> line{};
        if (!_log || !std::fgets(line.data(), line.size(), _log.get()))
            throw Error("The game has ended by itself");
        return line.data();
    }

    std::unique_ptr<FILE, int (*)(FILE*)> _log{nullptr, pclose};
    pid_t _process = 0;
};

// From the launch on the late town's save until loading has completed. The budgets are 1 s, and 250 MB after it.
void LaunchTheGame(benchmark::State& state)
{
    LateTown town;
    town.Quit();
    double megabytes = 0;
    for (auto _ : state) {
        // Outlives the timed launch, so that the memory can be read before the game is stopped.
        std::optional<LaunchedGame> game;
        const auto launch = [&] { game.emplace(town.Options().host.dataFolder).AwaitLoading(); };
        state.SetIterationTime(MillisecondsOf(Stopwatch::Wall, launch) / 1e3);
        std::this_thread::sleep_for(LoadingScreenFade);
        megabytes = std::max(megabytes, game->PeakResidentMegabytes());
    }
    state.counters["resident_mb"] = megabytes;
}
BENCHMARK(LaunchTheGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
} // namespace grellan
