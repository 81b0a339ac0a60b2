/*
 * Keeps the job list's rows current by redrawing them at each opening and job reset, switched-off
 * rows included.
 */
#include "ui/windows/jobs/UIWindowJobList.h"

#include "framework/GameEvents.h"
#include "ui/windows/jobs/UIItemJob.h"

namespace grellan {

void UIWindowJobList::OnStarted()
{
    Base::OnStarted();
    GameEvents::JobReset.Add(this, &Self::UpdateVisual);
}

void UIWindowJobList::UpdateVisual()
{
    for (const auto& row : Object().GetComponentsInChildren<UIItemJob>(Include::Inactive))
        row->UpdateVisual();
}

} // namespace grellan
