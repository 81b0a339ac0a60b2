#include "host/platform/DesktopLoop.h"

#include "host/core/Logger.h"
#include "host/input/Input.h"
#include "host/platform/Device.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/tween/MotionList.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <semaphore.h>
#include <thread>

namespace grellan {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Keeps the pace where the display does not.
constexpr std::chrono::microseconds ShortestFrame{16'000};
// On the processor, a picture at rest is drawn at most 30 times a second.
constexpr std::chrono::microseconds ShortestFrameAtRest{33'333};
constexpr std::chrono::microseconds ShortestHurriedFrame{1'000};
// What a touch sets off, a button's bounce, a window sliding in or a list that runs on, plays at the full rate.
constexpr std::chrono::milliseconds LivelyAfterInput{1'000};
constexpr std::chrono::milliseconds HurriedDrawingGap{50};
// A hitch must not make things jump.
constexpr float LongestFrameSeconds = 1.0f / 3;

// Turns signals into a quit event. A handler may do next to nothing, so it wakes a thread that posts the event,
// which in turn wakes a paused loop.
class QuitSignals {
public:
    QuitSignals()
    {
        sem_init(&raised, 0, 0);
        _messenger = std::thread([this] {
            while (sem_wait(&raised) != 0) {
            }
            if (_ending)
                return;
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        for (const int number : {SIGINT, SIGTERM, SIGHUP})
            std::signal(number, [](int) { sem_post(&raised); });
    }

    // The handlers stay, so that a second signal cannot cut the way out short. The thread ends without a quit event,
    // which would end the next run in the same window at once.
    ~QuitSignals()
    {
        _ending = true;
        sem_post(&raised);
        _messenger.join();
    }

private:
    static inline sem_t raised;
    std::atomic<bool> _ending = false;
    std::thread _messenger;
};

void PostKey(SDL_Keycode code)
{
    switch (code) {
    case SDLK_BACKSPACE: return Input::PostKey(Key::Backspace);
    case SDLK_ESCAPE: return Input::PostKey(Key::Escape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::PostKey(Key::Enter);
    default: return;
    }
}

void PostFinger(const SDL_TouchFingerEvent& finger)
{
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Screen::Size());
    Input::PostTouch(static_cast<int>(finger.fingerId), position, finger.type != SDL_FINGERUP);
}

} // namespace

void DesktopLoop::Run(const std::function<bool()>& isLoading, std::function<bool()> isStill)
{
    _isStill = std::move(isStill);
    const QuitSignals signals;
    Device::UrlOpened.Add(this, [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0)
            Logger::Warning(fmt::format("Cannot open the page: {}", SDL_GetError()));
    });
    Screen::Resize(_window.DrawableSize());
    _inSoftware = Renderer::DrawsInSoftware();

    _lastFrame = _nextFrame = SteadyClock::now();
    while (!_host.IsQuitRequested()) {
        SDL_Event event;
        if (_host.IsPaused()) {
            if (SDL_WaitEvent(&event))
                Handle(event);
            _lastFrame = SteadyClock::now();
        } else if (SDL_PollEvent(&event)) {
            Handle(event);
        } else if (const auto wait = _nextFrame - SteadyClock::now(); wait <= wait.zero()) {
            Frame(isLoading);
        } else if (const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(wait).count();
                   milliseconds) {
            // An event ends the wait at once.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)))
                Handle(event);
        } else {
            std::this_thread::sleep_until(_nextFrame);
        }
    }
    _host.Quit();
}

void DesktopLoop::Frame(const std::function<bool()>& isLoading)
{
    const auto now = SteadyClock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);
    _host.Frame(std::min(elapsed.count(), LongestFrameSeconds));
    const bool hurried = isLoading();
    if (IsStill())
        return StillFrame(now);
    if (!hurried || now - _lastDrawing > HurriedDrawingGap)
        Draw(hurried);
    _nextFrame = now + (hurried ? ShortestHurriedFrame : IsAtRest(now) ? ShortestFrameAtRest : ShortestFrame);
}

bool RestWatch::IsAtRest(TimePoint now)
{
    if (!Input::IsIdle())
        _lastInput = now;
    const Ref<Camera> camera = Camera::Main();
    const Mat4 view = camera ? camera->ViewProjection() : Mat4(0);
    const bool viewMoved = view != std::exchange(_lastView, view);
    return now - _lastInput >= LivelyAfterInput && !viewMoved && !PerRun<MotionList>().HasOneOffChanges();
}

void DesktopLoop::StillFrame(TimePoint now)
{
    switch (_still.Next(now)) {
    case StillScreen::Drawing::Live: Draw(/*overlayAlone*/ true); break;
    case StillScreen::Drawing::Complete: Draw(/*overlayAlone*/ true, FramePace::Complete); break;
    case StillScreen::Drawing::None: break;
    }
    _nextFrame = now + (_still.IsQuiet() ? ShortestFrameAtRest : ShortestFrame);
}

void DesktopLoop::Draw(bool overlayAlone, FramePace pace)
{
    if (overlayAlone)
        PerRun<Renderer>().DrawOverlayAlone(pace);
    else
        PerRun<Renderer>().DrawFrame();
    _window.Present();
    _lastDrawing = SteadyClock::now();
}

void DesktopLoop::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return _host.RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    default: break;
    }
    if (_host.IsPaused())
        return;

    // The frame after a press comes at the full pace, however long the one before it was to be.
    _nextFrame = std::min(_nextFrame, _lastFrame + ShortestFrame);
    switch (event.type) {
    case SDL_MOUSEMOTION: return PostMouse({event.motion.x, event.motion.y}, event.motion.state & SDL_BUTTON_LMASK);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            PostMouse({event.button.x, event.button.y}, event.button.state == SDL_PRESSED);
        else if (event.button.button == SDL_BUTTON_MIDDLE)
            Input::PostMiddleButton(event.button.state == SDL_PRESSED);
        return;
    case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PostFinger(event.tfinger);
    case SDL_TEXTINPUT: return Input::PostText(event.text.text);
    case SDL_KEYDOWN: return PostKey(event.key.keysym.sym);
    default: return;
    }
}

void DesktopLoop::HandleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return _host.SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return _host.SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: _still.Spoil(); return Screen::Resize(_window.DrawableSize());
    case SDL_WINDOWEVENT_EXPOSED:
        _still.Spoil();
        if (_host.IsPaused())
            Draw(IsStill());
        return;
    default: return;
    }
}

void DesktopLoop::PostMouse(Int2 point, bool held)
{
    const Vec2 fromTopLeft = Vec2(point) * Vec2(Screen::Size()) / Vec2(_window.PointSize());
    Input::PostPointer({fromTopLeft.x, static_cast<float>(Screen::Height()) - fromTopLeft.y}, held);
}

} // namespace grellan
