#pragma once

#include "host/core/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace grellan {

enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class Key { Backspace, Enter, Escape };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{}, delta{};
};

// What the player is doing in this frame. Positions are pixels from the bottom left of the screen.
// The primary pointer is the left mouse button, or the first finger.
class Input {
public:
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    static bool MiddleButtonHeld();
    static bool MiddleButtonPressed();

    // Fingers only; a mouse gives none.
    static std::span<const Touch> Touches();
    // Notches turned in this frame; positive is away from the player.
    static float Wheel();

    static std::string_view TypedText();
    static bool KeyPressed(Key key);

    // Whether the player is leaving it alone: nothing held down, and nothing new in this frame or waiting for the next.
    static bool IsIdle();

    // For the platform and the driver. Events take effect from the next frame on, in order, and are spread over
    // frames where that is needed for every press, release and key to be seen.
    static void PostPointer(Vec2 position, bool held);
    static void PostMiddleButton(bool held);
    static void PostTouch(int id, Vec2 position, bool held);
    static void PostWheel(float notches);
    static void PostText(std::string text);
    static void PostKey(Key key);
    // Lets go of everything, for when the releases will go to another window.
    static void PostReleaseAll();
    static void BeginFrame();
};

} // namespace grellan
