/*
 * Queues input events as they are posted and turns them into a steady picture for each frame. The
 * Post functions only append to one queue; BeginFrame clears what lasts a single frame, then
 * applies events from the front until one refuses. The other functions read the resulting state,
 * so their answers change only in BeginFrame. A refused event stays at the front and holds back
 * those behind it, which keeps the order.
 */
#include "host/input/Input.h"

#include "host/core/Lists.h"
#include "host/core/Run.h"

#include <deque>
#include <variant>
#include <vector>

namespace grellan {

namespace {

struct PointerEvent {
    Vec2 position;
    bool held;
};

struct TouchEvent {
    int id;
    Vec2 position;
    bool held;
};

struct MiddleButtonEvent {
    bool held;
};

struct WheelEvent {
    float notches;
};

struct ReleaseAllEvent {};

using InputEvent =
    std::variant<PointerEvent, TouchEvent, MiddleButtonEvent, WheelEvent, ReleaseAllEvent, std::string, Key>;

// Each Take answers false when the event has to wait for the next frame.
struct InputState {
    std::deque<InputEvent> waiting;

    Vec2 position{}, delta{};
    bool held = false;
    // Whether held changed in this frame. Together with held it tells a press from a release.
    bool switched = false;
    bool middleHeld = false;
    bool middlePressed = false;
    std::vector<Touch> touches;
    std::optional<int> primaryTouch;
    float wheel = 0;
    std::string typed;
    std::optional<Key> key;
    bool anyTaken = false;

    // Drops what lasts one frame and keeps what is held and where. An ended touch is removed only
    // here, so it stays listed for the frame in which it ended. Afterwards no Take has a reason to
    // refuse, so the first waiting event always gets through and the queue cannot get stuck.
    void StartFrame()
    {
        delta = {};
        switched = false;
        middlePressed = false;
        wheel = 0;
        typed.clear();
        key.reset();
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches)
            touch = {touch.id, TouchPhase::Stationary, touch.position, {}};
    }

    // A refusal must leave the state untouched, because the same event is offered again in the
    // next frame. With a drag from x 10 to 14 and a release at 15, the first frame has a delta of
    // 4, and the next has the release and a delta of 1.
    bool Take(const PointerEvent& event)
    {
        // A press or release is seen where it happened, and after a frame that has seen the drag leading up to it.
        if (switched || (held && !event.held && delta != Vec2(0)))
            return false;
        switched = held != event.held;
        // A press starts with no delta, so a jump to where it lands is not taken for a drag. This
        // needs the old position, which is replaced below.
        delta = switched && event.held ? Vec2(0) : delta + event.position - position;
        position = event.position;
        held = event.held;
        return true;
    }

    bool Take(const TouchEvent& event)
    {
        Touch* touch = FindBy(touches, &Touch::id, event.id);
        // A known finger that began or ended in this frame makes the event wait, so that the phase
        // is seen. A release of an unknown finger is taken and ignored.
        if (touch ? touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended : !event.held)
            return !touch;
        // A finger becomes the primary pointer only when no touch is listed and the pointer is not
        // held already. It then stays primary until it is released.
        if (primaryTouch == event.id || (touches.empty() && !held)) {
            if (!Take(PointerEvent{event.position, event.held}))
                return false;
            primaryTouch = event.held ? std::optional(event.id) : std::nullopt;
        }
        // Moves within a frame add up: from x 10 to 12 to 15 gives a delta of 5.
        if (touch)
            *touch = {event.id, event.held ? TouchPhase::Moved : TouchPhase::Ended, event.position,
                      touch->delta + event.position - touch->position};
        else
            touches.push_back({event.id, TouchPhase::Began, event.position, {}});
        return true;
    }

    // Releases the pointer where it is, and waits like any other release if this frame has seen a
    // drag or a switch.
    bool Take(const ReleaseAllEvent&)
    {
        if (!Take(PointerEvent{position, false}))
            return false;
        middleHeld = false;
        primaryTouch.reset();
        for (Touch& touch : touches)
            touch.phase = TouchPhase::Ended;
        return true;
    }

    bool Take(const MiddleButtonEvent& event)
    {
        middlePressed = middleHeld = event.held;
        return true;
    }

    bool Take(const WheelEvent& event)
    {
        wheel += event.notches;
        return true;
    }

    // Text and a key never share a frame, so their order is kept: "ab", Enter, "c" takes three
    // frames. Pieces of text with no key between them are joined.
    bool Take(const std::string& text)
    {
        if (!key)
            typed += text;
        return !key;
    }

    bool Take(Key pressed)
    {
        if (key || !typed.empty())
            return false;
        key = pressed;
        return true;
    }
};

InputState& State()
{
    return PerRun<InputState>();
}

} // namespace

Vec2 Input::PointerPosition()
{
    return State().position;
}

bool Input::PointerHeld()
{
    return State().held;
}

bool Input::PointerPressed()
{
    return State().switched && State().held;
}

bool Input::PointerReleased()
{
    return State().switched && !State().held;
}

bool Input::MiddleButtonHeld()
{
    return State().middleHeld;
}

bool Input::MiddleButtonPressed()
{
    return State().middlePressed;
}

// The span looks into the state's own list, so it should not be kept past the next BeginFrame.
std::span<const Touch> Input::Touches()
{
    return State().touches;
}

float Input::Wheel()
{
    return State().wheel;
}

std::string_view Input::TypedText()
{
    return State().typed;
}

bool Input::KeyPressed(Key key)
{
    return State().key == key;
}

// A touch that has just ended is still listed, so its last frame does not count as idle.
bool Input::IsIdle()
{
    const InputState& state = State();
    return !state.anyTaken && state.waiting.empty() && !state.held && !state.middleHeld && state.touches.empty();
}

void Input::PostPointer(Vec2 position, bool held)
{
    State().waiting.emplace_back(PointerEvent{position, held});
}

void Input::PostMiddleButton(bool held)
{
    State().waiting.emplace_back(MiddleButtonEvent{held});
}

void Input::PostTouch(int id, Vec2 position, bool held)
{
    State().waiting.emplace_back(TouchEvent{id, position, held});
}

void Input::PostWheel(float notches)
{
    State().waiting.emplace_back(WheelEvent{notches});
}

void Input::PostText(std::string text)
{
    State().waiting.emplace_back(std::move(text));
}

void Input::PostKey(Key key)
{
    State().waiting.emplace_back(key);
}

void Input::PostReleaseAll()
{
    State().waiting.emplace_back(ReleaseAllEvent{});
}

void Input::BeginFrame()
{
    InputState& state = State();
    state.StartFrame();
    const auto take = [&](const auto& event) { return state.Take(event); };
    state.anyTaken = false;
    // An event is removed only after it has been taken.
    while (!state.waiting.empty() && std::visit(take, state.waiting.front())) {
        state.waiting.pop_front();
        state.anyTaken = true;
    }
}

} // namespace grellan
