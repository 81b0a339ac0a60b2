/*
 * Runs a popup through the states Closed, Opening, Open and Closing. Show and Hide start tweens
 * whose completion calls ShowInstant and HideInstant, and these set the final state and call
 * OnShown or OnHidden. The state decides which requests count, so a second Show or Hide has no
 * effect.
 */
#include "ui/widgets/popups/UIPopup.h"

#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float BlockerAlpha = 0.5f;
constexpr float DotScale = 0.001f;

} // namespace

void UIPopup::Init()
{
    // Puts the state, content and blocker in step before the first Show, which works only from
    // Closed. The call is virtual, so a derived HideInstant runs here as well.
    HideInstant();
    for (const auto& button : {CloseButton, BgCloseButton}) {
        if (button)
            button->OnClick.Add(this, &UIPopup::Hide);
    }
}

void UIPopup::Show()
{
    if (_popupAnimationState != PopupAnimationState::Closed)
        return;
    _popupAnimationState = PopupAnimationState::Opening;

    // Starts the blocker clear but active; the fade must come after this call, which kills the
    // blocker's tweens.
    SetBlocker(true, 0);
    if (BgBlocker)
        Tween::Fade(*BgBlocker, BlockerAlpha, ShowDuration);

    Content->SetActive(true);
    Tween::KillAll(*Content);
    Content->SetLocalScale(DotScale);
    Tween::Scale(Content, 1, ShowDuration)
        .WithEase(Ease::OutBack)
        .Delayed(ShowDelay)
        .OnComplete({this, &UIPopup::ShowInstant});

    if (IsFullScreen)
        GameEvents::FullScreenPopupOpen(this);
}

void UIPopup::ShowInstant()
{
    _popupAnimationState = PopupAnimationState::Open;
    SetBlocker(true, BlockerAlpha);
    Content->SetActive(true);
    Content->SetLocalScale(1);
    OnShown();
}

void UIPopup::Hide()
{
    Log::Debug("hide " + Object().Name());
    // A popup may be hidden while it is still opening, but not once it is closing or closed.
    if (_popupAnimationState != PopupAnimationState::Opening && _popupAnimationState != PopupAnimationState::Open)
        return;
    _popupAnimationState = PopupAnimationState::Closing;

    if (BgBlocker) {
        Tween::KillAll(*BgBlocker);
        Tween::Fade(*BgBlocker, 0, HideDuration);
    }
    if (IsFullScreen)
        GameEvents::FullScreenPopupClose(this);

    // The opening tween has to go first, or it would work against the shrinking and could still
    // end in ShowInstant.
    Tween::KillAll(*Content);
    Tween::Scale(Content, DotScale, HideDuration).WithEase(Ease::InBack).OnComplete({this, &UIPopup::HideInstant});
}

void UIPopup::HideInstant()
{
    _popupAnimationState = PopupAnimationState::Closed;
    Content->SetActive(false);
    SetBlocker(false, 0);
    OnHidden();
}

void UIPopup::SetBlocker(bool active, float alpha)
{
    if (!BgBlocker)
        return;
    Tween::KillAll(*BgBlocker);
    BgBlocker->SetAlpha(alpha);
    BgBlocker->Object().SetActive(active);
}

} // namespace grellan
