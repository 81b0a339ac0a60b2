/*
 * Shows a bucket as ready or empty, with an optional countdown that is refreshed every second
 * until its task is overdue.
 */
#include "ui/windows/bucket/UIItemBucket.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/text/DurationFormat.h"
#include "game/economy/gathering/BucketManager.h"
#include "host/widgets/Text.h"
#include "world/gathering/Bucket.h"

namespace grellan {

void UIItemBucket::SetState(bool state)
{
    // This hides the timer, so SetTimer has to be called after SetState.
    WrapperTimer->SetActive(false);
    BucketReady->SetActive(state);
    BucketEmpty->SetActive(!state);
}

void UIItemBucket::SetTimer(std::shared_ptr<TimeTask> task)
{
    _task = std::move(task);
    WrapperTimer->SetActive(true);
    Events::OneSecondTick.Add(this, &Self::UpdateTimer);
    // Called after the listener is added, so that a task already overdue takes it off again at
    // once.
    UpdateTimer();
}

void UIItemBucket::OnButtonDown()
{
    // An empty bucket does not start a drag.
    if (BucketReady->IsActiveSelf())
        App::BucketManager().Bucket->SelectStartDrag();
}

void UIItemBucket::UpdateTimer()
{
    const TimeSpan left = _task->DurationLeft();
    TextTimer->SetText(DurationFormat::GetFormatWithSeconds(left));
    if (left < TimeSpan{})
        Events::OneSecondTick.Remove(this, &Self::UpdateTimer);
}

} // namespace grellan
