/*
 * Opens a notice when its game event fires and closes it on a timer; both windows reach Flash
 * through the handler they add in OnStarted.
 */
#include "ui/windows/storage/Notices.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/time/TimeManager.h"

namespace grellan {

namespace {

constexpr float NoticeSeconds = 0.7f;

} // namespace

void UIWindowNotice::Flash()
{
    Open();
    // A second call after 0.5 s moves the close to 1.2 s.
    App::Time().RescheduleDelayedCall({this, &UIWindow::Close}, NoticeSeconds, RescheduleMode::ALWAYS);
}

void UIWindowStorageFull::OnStarted()
{
    GameEvents::StorageFull.Add(this, &Self::Flash);
}

void UIWindowMaterialsMissing::OnStarted()
{
    GameEvents::MaterialMissing.Add(this, &Self::Flash);
}

} // namespace grellan
