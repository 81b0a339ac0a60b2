/*
 * Turns gestures into posted input and runs frames after each step, so that the game can react
 * before the next one. Press, LongPress, MoveTo and FlickTo leave the pointer down, so whoever
 * uses them must end with Release, which lifts it wherever it was last posted.
 */
#include "drive/Finger.h"

#include "host/input/Input.h"
#include "host/platform/Screen.h"
#include "host/widgets/InputField.h"

namespace grellan {

namespace {

constexpr int TapFrames = 3;
constexpr int RestFrames = 3;
constexpr double LongPressSeconds = 1.2;
constexpr int WheelFrames = 8;
constexpr int PinchFrames = 24;
constexpr float PinchReach = 0.15f;

} // namespace

void Finger::Tap(Vec2 point)
{
    Press(point);
    Release();
}

void Finger::Hold(Vec2 point)
{
    LongPress(point);
    Release();
}

// Needs at least one point; with just one it is a press and a release.
void Finger::Drag(std::span<const Vec2> points)
{
    Press(points.front());
    for (const Vec2 point : points.subspan(1))
        MoveTo(point);
    Release();
}

void Finger::Carry(Vec2 from, Vec2 to)
{
    LongPress(from);
    MoveTo(to);
    Release();
}

void Finger::Press(Vec2 point)
{
    Input::PostPointer(point, true);
    _driver.Frames(TapFrames);
}

void Finger::LongPress(Vec2 point)
{
    Press(point);
    _driver.Wait(LongPressSeconds);
}

void Finger::MoveTo(Vec2 point)
{
    const Vec2 from = Input::PointerPosition();
    // The stride grows with the frame time, which keeps the speed the same. At 960 pixels and 1/60
    // s it is 1.25 * 960 / 60 = 20 pixels, so 210 pixels take 11 steps. There is at least one
    // step, even to the same place.
    const float stride = ScreensPerSecond * static_cast<float>(Screen::Height()) * _driver.SecondsPerFrame();
    const int steps = std::max(1, CeilToInt(glm::distance(from, point) / stride));
    for (int step = 1; step <= steps; ++step) {
        Input::PostPointer(Lerp(from, point, static_cast<float>(step) / static_cast<float>(steps)), true);
        _driver.Frames();
    }
    _driver.Frames(RestFrames);
}

void Finger::FlickTo(Vec2 point)
{
    Input::PostPointer(point, true);
    _driver.Frames(1 + RestFrames);
}

void Finger::Release()
{
    Input::PostPointer(Input::PointerPosition(), false);
    _driver.Frames(RestFrames);
}

void Finger::Wheel(int notches)
{
    Input::PostPointer(Vec2(Screen::Size()) / 2.0f, false);
    for (int i = 0; i < std::abs(notches); ++i) {
        Input::PostWheel(notches > 0 ? 1 : -1);
        _driver.Frames(WheelFrames);
    }
}

void Finger::Pinch(float spread, float sideways)
{
    const float reach = PinchReach * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    // The fingers are down for frames 0 to 24 and lifted in frame 25. With a shorter side of 1000
    // pixels and a spread of 1.5, each arm grows from 150 to 225 pixels.
    for (int frame = 0; frame <= PinchFrames + 1; ++frame) {
        const float progress = static_cast<float>(frame) / PinchFrames;
        const Vec2 middle = Vec2(Screen::Size()) / 2.0f + Vec2(Lerp(0.0f, sideways, progress), 0);
        const Vec2 arm{reach * Lerp(1.0f, spread, progress), 0};
        Input::PostTouch(0, middle - arm, frame <= PinchFrames);
        Input::PostTouch(1, middle + arm, frame <= PinchFrames);
        _driver.Frames();
    }
    _driver.Frames(RestFrames);
}

void Finger::Type(const std::string& text)
{
    // Without a focused field the text would go nowhere useful, so this throws before posting.
    if (!InputField::Focused())
        throw Error("No field has the focus");
    Input::PostText(text);
    Input::PostKey(Key::Enter);
    _driver.Frames(RestFrames);
}

} // namespace grellan
