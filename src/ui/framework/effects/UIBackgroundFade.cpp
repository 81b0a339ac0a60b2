/*
 * Fades an image in when the window opens and out when it closes. Both ways go through FadeTo,
 * which kills the running fade, so reopening during a fade-out also drops the step that would
 * switch the image off.
 */
#include "ui/framework/effects/UIBackgroundFade.h"

namespace grellan {

void UIBackgroundFade::OnCreated()
{
    Base::OnCreated();
    // The alpha set in the scene is the goal of each fade-in, so it is read before an opening sets
    // it to 0.
    _targetBackgroundAlpha = ImageBackground->Alpha();
    ImageBackground->Object().SetActive(Window->DefaultState);
}

void UIBackgroundFade::OnWindowOpen()
{
    ImageBackground->Object().SetActive(true);
    ImageBackground->SetAlpha(0);
    FadeTo(_targetBackgroundAlpha);
}

void UIBackgroundFade::OnWindowClose()
{
    FadeTo(0);
    // Has to follow FadeTo, which puts a new tween into _tween.
    _tween.OnComplete({this, [this] { ImageBackground->Object().SetActive(false); }});
}

void UIBackgroundFade::FadeTo(float alpha)
{
    // The town answers again as soon as the window is dismissed.
    ImageBackground->SetRaycastTarget(alpha > 0);
    _tween.Kill();
    _tween = Tween::Fade(ImageBackground, alpha, AnimationDuration);
}

} // namespace grellan
