/*
 * Brings up the services of one run, drives them frame by frame and takes them down again. A
 * single pointer in this file keeps a second host from starting and gives the rest of the program
 * its way to the running one. Frame sets the order in which clock, input, widgets, scene,
 * routines, motions and clips take their turns. Pausing and quitting are passed on to the scene
 * only when they change something.
 */
#include "host/Host.h"

#include "host/HostClasses.h"
#include "host/animation/ClipPlayer.h"
#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/core/Random.h"
#include "host/core/Routine.h"
#include "host/input/Input.h"
#include "host/platform/Screen.h"
#include "host/scene/Scene.h"
#include "host/tween/MotionList.h"
#include "host/widgets/Widgets.h"

#include <csignal>
#include <ctime>
#include <random>

namespace grellan {

namespace {
Host* current = nullptr;
}

// The lock reads the folder from _options, as the argument has been moved from by then. This
// relies on _options being declared before _lock.
Host::Host(HostOptions options) : _options(std::move(options)), _lock(_options.dataFolder)
{
    if (current)
        throw Error("A host is running already");
    current = this;

    // A write past the size the process may write must fail as on a full disk, and not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    Files::ClearDrafts(_options.dataFolder);
    tzset();
    if (_options.virtualTime)
        Clock::UseVirtualTime(*_options.virtualTime);
    Random::Seed(_options.seed ? *_options.seed : std::random_device()());
    Screen::Resize(_options.screenSize);
    for (const std::string& folder : _options.assetFolders)
        AssetStore::AddFolder(folder);
    RegisterHostClasses();
    Widgets::Start();
}

Host::~Host()
{
    DiscardRoutines();
    Scene::Clear();
    Logger::Deliver();
    EndRun();
    current = nullptr;
}

Host& Host::Current()
{
    if (!current)
        throw Error("No host is running");
    return *current;
}

void Host::Frame(float seconds)
{
    Clock::BeginFrame(seconds);
    Input::BeginFrame();
    Logger::Deliver();

    Widgets::RoutePointer();
    Scene::Tick();
    ResumeRoutines();
    // Motions and clips come after ticks and routines, so what those start or trigger can take
    // effect in the same frame.
    PerRun<MotionList>().Advance(Clock::DeltaTime());
    ClipPlayer::AdvanceAll(Clock::DeltaTime());
    Scene::LateTick();
    Scene::EndFrame();
    Widgets::Settle();
}

void Host::SetPaused(bool paused)
{
    // The exchange returns the old value, so a repeated call with the same value ends here.
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        Input::PostReleaseAll();
    else
        tzset(); // The player may have travelled.
    Scene::Pause(paused);
}

void Host::Quit()
{
    if (!std::exchange(_hasQuit, true))
        Scene::Quit();
}

} // namespace grellan
