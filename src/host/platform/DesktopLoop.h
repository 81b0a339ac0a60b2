#pragma once

#include "host/Host.h"
#include "host/core/Ref.h"
#include "host/platform/StillScreen.h"
#include "host/platform/Window.h"
#include "host/render/Overlay.h"

#include <chrono>
#include <functional>

union SDL_Event;
struct SDL_WindowEvent;

namespace grellan {

// Whether the next frame may wait longer: the player has let the game alone for a moment, the view holds still and
// nothing that can be seen is on its way from one look to another. A still town's own life, a bobbing bubble or a
// walking minion, goes on at the slower pace. It is asked once a frame.
class RestWatch {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    bool IsAtRest(TimePoint now);

private:
    TimePoint _lastInput;
    Mat4 _lastView{0};
};

// Runs a host in a real window until it quits. Losing the focus is a pause, during which the process sleeps;
// closing the window, SIGINT, SIGTERM and SIGHUP are a quit. With the software driver, a picture at rest is drawn less
// often: see IsAtRest.
class DesktopLoop : public Tracked {
public:
    DesktopLoop(Host& host, Window& window) : _host(host), _window(window) {}

    // Loading takes many frames with next to nothing in them, so meanwhile they hurry, and only a few are drawn:
    // the loading screen, without the world behind it. While `isStill` holds, a screen that covers the world and
    // changes only when the player acts on it, such as a start that failed, is drawn alone and only when it changes.
    void Run(const std::function<bool()>& isLoading, std::function<bool()> isStill = {});

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    void Frame(const std::function<bool()>& isLoading);
    // Only on the processor does a picture at rest cost enough to be drawn less often.
    bool IsAtRest(TimePoint now) { return _inSoftware && _rest.IsAtRest(now); }
    bool IsStill() const { return _isStill && _isStill(); }
    void StillFrame(TimePoint now);
    void Draw(bool overlayAlone = false, FramePace pace = FramePace::Live);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void PostMouse(Int2 point, bool held);

    Host& _host;
    Window& _window;
    bool _inSoftware = false;
    TimePoint _lastFrame, _nextFrame, _lastDrawing;
    RestWatch _rest;
    std::function<bool()> _isStill;
    StillScreen _still;
};

} // namespace grellan
