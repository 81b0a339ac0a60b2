/*
 * Runs the game without a player, frame by frame on a virtual clock. Starting creates the game and
 * runs frames until start-up is over; quitting carries the clock and the seed over to the next
 * start. The actions that need a running game go through one accessor, which throws if it has
 * quit.
 */
#include "drive/Driver.h"

#include "framework/TutorialEvents.h"
#include "host/core/Clock.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneObject.h"

#include <chrono>

namespace grellan {

namespace {

// Longer than a server can keep start-up waiting.
constexpr std::chrono::minutes LongestStartUp{4};

} // namespace

Driver::Driver(GameOptions options) : _options(std::move(options))
{
    HostOptions& host = _options.host;
    if (host.dataFolder.empty())
        host.dataFolder = _scratch.emplace().Path();
    // A fixed seed and date, unless the options give others, make runs repeatable.
    host.seed = host.seed.value_or(1);
    host.virtualTime = host.virtualTime.value_or(DateTime(2026, 1, 5, 12));
}

void Driver::Start()
{
    _game.emplace(_options);
    Launched();

    // Measured in real time, because the game's own clock moves only with its frames and skips.
    const auto giveUp = std::chrono::steady_clock::now() + LongestStartUp;
    while (_game->IsStartingUp() && std::chrono::steady_clock::now() < giveUp)
        Frames();
    if (!_game->IsStartingUp() && (!_game->StartUpError() || _keepFailedStarts))
        return;
    // Copied before quitting, which destroys the game that holds it.
    const std::string failure = _game->StartUpError().value_or("Start-up did not finish");
    Quit();
    throw Error(failure);
}

void Driver::Quit()
{
    if (!_game)
        return;
    _game->GetHost().Quit();
    // Read before the game is reset, so that the next start goes on from this moment.
    _options.host.virtualTime = Clock::UtcNow();
    // Still repeatable, but the next run does not draw the same numbers again.
    ++*_options.host.seed;
    _game.reset();
}

void Driver::Frames(int count)
{
    // A restart or quit ends the loop, and the frames still left are dropped.
    for (int i = 0; i < count; ++i) {
        RunningHost().Frame(_secondsPerFrame);
        if (RunningHost().IsRestartRequested())
            return Restart();
        if (RunningHost().IsQuitRequested())
            return Quit();
    }
}

void Driver::Wait(double seconds)
{
    Frames(RoundToInt(seconds / _secondsPerFrame));
}

void Driver::Away(double seconds)
{
    // The time passes while the game is paused, and one frame then lets it react.
    RunningHost().SetPaused(true);
    Clock::Skip(seconds);
    RunningHost().SetPaused(false);
    Frames();
}

void Driver::Restart(double seconds)
{
    Quit();
    _options.host.virtualTime = _options.host.virtualTime->AddSeconds(seconds);
    Start();
}

Texture Driver::Draw()
{
    // Called only for its error when no game is running.
    RunningHost();
    return PerRun<Renderer>().Screenshot();
}

void Driver::Look(const SceneObject& object)
{
    Look(object.Position());
}

void Driver::Look(Vec3 place)
{
    TutorialEvents::CameraMove({.Position = place, .OnMoveCompletedCallback = {}});
    Frames(2);
}

Host& Driver::RunningHost()
{
    if (!_game)
        throw Error("The game has quit");
    return _game->GetHost();
}

} // namespace grellan
