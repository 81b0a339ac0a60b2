/*
 * Refreshes each listed street whenever the window starts to show, through a handler added in
 * OnStarted.
 */
#include "ui/windows/streets/UIWindowHappinessSummary.h"

namespace grellan {

void UIWindowHappinessSummary::OnStarted()
{
    Base::OnStarted();
    OnShowStart.Add(this, &Self::Refresh);
}

void UIWindowHappinessSummary::Refresh()
{
    for (const auto& street : Streets)
        street->Refresh();
}

} // namespace grellan
