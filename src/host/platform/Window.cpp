/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on screen or off. The members are built in
 * order: the video subsystem, the window, then its context. They are destroyed in reverse, so that
 * nothing outlives what it depends on. EnsureContext supplies an off-screen window to code that
 * needs GL when no context is current.
 */
#include "host/platform/Window.h"

#include "host/core/Error.h"
#include "host/core/Run.h"
#include "host/platform/Screen.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. Were it unloaded, that would look like a leak of nobody's.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

namespace grellan {

namespace {
constexpr int SmallestSide = 240;
}

Window::Video::Video(Mode mode)
{
    // The hints come before SDL_InitSubSystem because SDL reads some of them, such as the choice
    // of driver, while it starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would report each touch a second time, as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The override priority beats a driver named in the environment, which an ordinary hint would
    // not.
    if (mode == Mode::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("Cannot open the display: {}", SDL_GetError());

    // Left alone, SDL falls back to a surface that nobody can see.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A destructor does not run for an object whose constructor throws, so the subsystem has
        // to be closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("There is no display to open a window on");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Int2 size, Mode mode)
    : _video(mode), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    // These attributes must be set before SDL_CreateWindow, since they take part in choosing the
    // window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer may draw the town straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window the context stays null too, so this one check covers both failures.
    if (!_context)
        throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());

    if (mode == Mode::OnScreen) {
        SDL_SetWindowMinimumSize(_window.get(), SmallestSide, SmallestSide);
        // This acts on the current context, which SDL_GL_CreateContext has just made current.
        // Present then waits for the display's refresh.
        SDL_GL_SetSwapInterval(1);
    }
}

void Window::EnsureContext()
{
    // PerRun passes no constructor arguments, so this type supplies them.
    struct OffScreenWindow : Window {
        OffScreenWindow() : Window("", Screen::Size(), Mode::OffScreen) {}
    };
    if (!SDL_GL_GetCurrentContext())
        PerRun<OffScreenWindow>();
}

Int2 Window::DrawableSize() const
{
    Int2 size{};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Int2 Window::PointSize() const
{
    Int2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

} // namespace grellan
