#pragma once

#include "app/Game.h"
#include "host/core/Event.h"
#include "host/data/Value.h"
#include "host/render/Texture.h"

namespace grellan {

class SceneObject;

// Runs the real game without a window, on a virtual clock. Finger plays it; Commands.h gives it a script language.
class Driver {
public:
    static constexpr float FrameTime = 1.0f / 60;

    // Without a data folder it uses a temporary one; without a seed and a start time it picks fixed ones.
    explicit Driver(GameOptions options = {});

    // Runs start-up until the loading screen has gone. Throws its message when it fails, unless failed starts stay.
    void Start();
    // A start that fails stays on its screen, which can then be looked at and played.
    void KeepFailedStarts() { _keepFailedStarts = true; }
    // Tells the game, which saves, and tears it down.
    void Quit();
    bool IsRunning() const { return _game.has_value(); }
    std::optional<std::string> StartUpError() const { return _game ? _game->StartUpError() : std::nullopt; }
    // Raised for each new run, before its first frame.
    Event<> Launched;

    // Time
    // For playing as on a slow device, which also gets through more of the game in the same time.
    void SetSecondsPerFrame(float seconds) { _secondsPerFrame = seconds; }
    float SecondsPerFrame() const { return _secondsPerFrame; }
    void Frames(int count = 1);
    void Wait(double seconds);
    void Away(double seconds);
    void Restart(double seconds = 0);

    // Draws the present state off screen.
    Texture Draw();

    // Puts the camera over an object of the town.
    void Look(const SceneObject& object);
    void Look(Vec3 place);

    // What the next start will use
    GameOptions& Options() { return _options; }
    // For running the game in a real loop instead. Throws when it is not running.
    Host& RunningHost();

private:
    GameOptions _options;
    std::optional<TemporaryFolder> _scratch;
    std::optional<Game> _game;
    float _secondsPerFrame = FrameTime;
    bool _keepFailedStarts = false;
};

} // namespace grellan
