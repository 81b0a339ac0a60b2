#pragma once

#include "host/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace grellan {

// A surface with a current OpenGL ES 3 context. It must outlive every run that draws on it.
class Window {
public:
    // An off-screen window needs no display.
    enum class Mode { OnScreen, OffScreen };

    // Throws when there is no display or no usable GL.
    Window(const std::string& title, Int2 size, Mode mode);

    // Opens an off-screen window for the rest of the run, unless a window is open already.
    static void EnsureContext();

    // In pixels, and in the units of mouse events
    Int2 DrawableSize() const;
    Int2 PointSize() const;

    void Present();

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace grellan
