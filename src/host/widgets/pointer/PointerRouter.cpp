/*
 * Tracks one press from start to end and tells handlers of it. Press fixes the objects that may
 * get the press, the click and the drag, Move turns a long enough movement into a drag, and
 * Release settles which of them applies.
 */
#include "host/widgets/pointer/PointerRouter.h"

#include "host/core/Logger.h"
#include "host/input/Input.h"
#include "host/widgets/CanvasWalk.h"
#include "host/widgets/Widgets.h"

namespace grellan {
namespace {

constexpr float DragThreshold = 10; // pixels

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object)
{
    // Ends as an empty reference when no ancestor has such a handler, which Send then ignores.
    for (; object; object = object->Parent()) {
        bool found = false;
        ForEachLive<Handler>(*object, [&](const Handler&) { found = true; });
        if (found)
            break;
    }
    return object;
}

template <class Handler, class Parameter>
void Send(Ref<SceneObject> object, void (Handler::*call)(Parameter), const auto& argument)
{
    if (object)
        ForEachLive<Handler>(*object, [&](Handler& handler) { Guarded([&] { (handler.*call)(argument); }); });
}

} // namespace

void PointerRouter::Update()
{
    _event.Position = Input::PointerPosition();
    if (Input::Wheel() != 0)
        Send(NearestWith<IWheelHandler>(Widgets::TopmostAt(_event.Position)), &IWheelHandler::OnWheel, Input::Wheel());

    if (Input::PointerPressed())
        Press();
    else if (Input::PointerHeld())
        Move();
    else if (Input::PointerReleased())
        Release();
}

void PointerRouter::Press()
{
    _event.PressPosition = _event.Position;
    const auto hit = Widgets::TopmostAt(_event.Position);
    _pressed = NearestWith<IPointerDownHandler>(hit);
    _clicked = NearestWith<IPointerClickHandler>(hit);
    _dragged = NearestWith<IDragHandler>(hit);
    Send(_pressed, &IPointerDownHandler::OnPointerDown, _event);
}

void PointerRouter::Move()
{
    if (!_dragged)
        return;
    if (!_dragging) {
        if (glm::distance(_event.Position, _event.PressPosition) < DragThreshold)
            return;
        _dragging = true;
        // A drag rules out the click. An object that is both pressed and dragged keeps its press
        // until the release.
        _clicked = {};
        if (_pressed != _dragged)
            LetGoOfPressed();
        Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &IDragHandler::OnDrag, _event);
}

void PointerRouter::Release()
{
    // Movement since the last frame may still start a drag, so this comes before the click is
    // decided.
    Move();
    const auto clicked = std::exchange(_clicked, {});
    // Compares handlers, not the objects hit: pressing one child and releasing on another still
    // clicks their common parent.
    const bool isClick = clicked && clicked == NearestWith<IPointerClickHandler>(Widgets::TopmostAt(_event.Position));
    LetGoOfPressed();
    if (isClick)
        Send(clicked, &IPointerClickHandler::OnPointerClick, _event);
    if (std::exchange(_dragging, false))
        Send(_dragged, &IDragHandler::OnEndDrag, _event);
    _dragged = {};
}

void PointerRouter::LetGoOfPressed()
{
    // Cleared before the call, so each press gets one OnPointerUp at most.
    Send(std::exchange(_pressed, {}), &IPointerDownHandler::OnPointerUp, _event);
}

} // namespace grellan
