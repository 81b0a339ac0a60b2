#pragma once

#include <chrono>

namespace grellan {

// Paces a screen that covers the world and changes only when the player acts on it, such as a start that failed. It is
// drawn while it is touched or something on it moves, then once more with every picture in place, and then not again
// until one of those happens or the window loses its pixels.
class StillScreen {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    enum class Drawing { None, Live, Complete };

    // Once a frame, after the host's frame: how to draw it.
    Drawing Next(TimePoint now);
    // Whether the frame after the one just paced may wait longer.
    bool IsQuiet() const { return _drawn; }
    // The window was resized or uncovered, so that what it showed is gone.
    void Spoil() { _drawn = false; }

private:
    TimePoint _lastChange{};
    bool _drawn = false;
};

} // namespace grellan
