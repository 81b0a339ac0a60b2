/*
 * Plays the animator's states around OpenInstant and CloseInstant. The content stays active while
 * it closes, so Open does nothing until the delayed CloseInstant has run, and OnClose is raised
 * then.
 */
#include "ui/framework/windows/UIWindowAnimator.h"

#include "framework/App.h"
#include "framework/time/TimeManager.h"
#include "host/animation/Animator.h"

namespace grellan {

void UIWindowAnimator::Open()
{
    if (IsOpen())
        return;
    OpenInstant();
    if (_animator->CurrentState() == StateClose)
        _animator->Play(StateOpen);
}

void UIWindowAnimator::Close()
{
    // A close is taken up just from the open state, so repeating it during the closing state does
    // not restart the delay.
    if (IsClosed() || _animator->CurrentState() != StateOpen)
        return;
    _animator->Play(StateClose);
    App::Time().RescheduleDelayedCall({this, &UIWindow::CloseInstant}, AnimationLenght, RescheduleMode::ALWAYS);
}

void UIWindowAnimator::OnCreated()
{
    _animator = uiObject->GetComponent<Animator>();
    Base::OnCreated();
}

} // namespace grellan
