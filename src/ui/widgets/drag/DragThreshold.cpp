#include "ui/widgets/drag/DragThreshold.h"

#include "host/core/Clock.h"
#include "host/input/Input.h"

namespace grellan {

void DragThreshold::Begin()
{
    _isDragStarting = true;
    _mouseDownPosition = Input::PointerPosition();
    _dragStartHoldDurationLeft = DragStartHoldDuration;
}

DragThreshold::Verdict DragThreshold::Decide()
{
    _dragStartHoldDurationLeft -= Clock::DeltaTime();
    const Verdict verdict = Judge();
    _isDragStarting = verdict == Verdict::Undecided;
    return verdict;
}

DragThreshold::Verdict DragThreshold::Judge() const
{
    if (!Input::PointerHeld())
        return Verdict::Tapped;
    if (glm::distance(_mouseDownPosition, Input::PointerPosition()) > DragStartDistance)
        return Verdict::Travelled;
    return _dragStartHoldDurationLeft <= 0 ? Verdict::Held : Verdict::Undecided;
}

} // namespace grellan
