#pragma once

#include "drive/Driver.h"

#include <span>

namespace grellan {

// Plays through the real input path, at a human pace. Points are pixels from the bottom left.
class Finger {
public:
    // How fast it moves
    static constexpr float ScreensPerSecond = 1.25f;

    explicit Finger(Driver& driver) : _driver(driver) {}

    void Tap(Vec2 point);
    void Hold(Vec2 point);
    void Drag(std::span<const Vec2> points);
    void Carry(Vec2 from, Vec2 to);

    // The steps that gestures are made of
    void Press(Vec2 point);
    void LongPress(Vec2 point);
    void MoveTo(Vec2 point);
    // So fast that nothing on the way is touched.
    void FlickTo(Vec2 point);
    void Release();

    void Wheel(int notches);
    // Two fingers around the middle of the screen spread by a factor and move right by some pixels.
    void Pinch(float spread, float sideways);
    void Type(const std::string& text);

private:
    Driver& _driver;
};

} // namespace grellan
