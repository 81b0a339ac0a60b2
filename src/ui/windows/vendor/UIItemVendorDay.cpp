/*
 * Switches on the parts of a day cell that fit its state. The setters do not clear what an earlier
 * state left on, so a reused cell needs ResetVisual before one of them.
 */
#include "ui/windows/vendor/UIItemVendorDay.h"

namespace grellan {

namespace {

// Passed to SetColor as plain numbers, so the values must match the header's colours; 3 is not
// used here.
enum HeaderColor { Missed = 0, Done = 1, Upcoming = 2, Today = 4 };

} // namespace

void UIItemVendorDay::ResetVisual()
{
    HideElements(std::array{VisualDone, VisualNotDone, VisualToday, VisualStar, WrapperInfo, WrapperEmpty});
}

void UIItemVendorDay::SetToday()
{
    ImageHeader->SetColor(Today);
    ShowElements(std::array{VisualToday, WrapperInfo});
}

void UIItemVendorDay::SetCompletedState(bool state)
{
    ImageHeader->SetColor(state ? Done : Missed);
    WrapperInfo->SetActive(true);
    VisualDone->SetActive(state);
    VisualNotDone->SetActive(!state);
}

void UIItemVendorDay::SetLast()
{
    // The last day looks like any other upcoming day, with the star on top.
    SetUpcoming();
    VisualStar->SetActive(true);
}

void UIItemVendorDay::SetUpcoming()
{
    ImageHeader->SetColor(Upcoming);
    WrapperEmpty->SetActive(true);
}

} // namespace grellan
