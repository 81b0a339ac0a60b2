#pragma once

#include "host/Host.h"
#include "host/core/Ref.h"
#include "host/platform/Window.h"

#include <chrono>
#include <functional>

union SDL_Event;
struct SDL_WindowEvent;

namespace grellan {

// Runs a host in a real window until it quits. Losing the focus is a pause, during which the process sleeps;
// closing the window, SIGINT, SIGTERM and SIGHUP are a quit.
class DesktopLoop : public Tracked {
public:
    DesktopLoop(Host& host, Window& window) : _host(host), _window(window) {}

    // Loading takes many frames with next to nothing in them, so meanwhile they hurry, and only a few are drawn:
    // the loading screen, without the world behind it.
    void Run(const std::function<bool()>& isLoading);

private:
    void Frame(const std::function<bool()>& isLoading);
    void Draw(bool overlayAlone = false);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void PostMouse(Int2 point, bool held);

    Host& _host;
    Window& _window;
    std::chrono::steady_clock::time_point _lastFrame, _lastDrawing;
};

} // namespace grellan
