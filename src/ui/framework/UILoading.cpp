#include "ui/framework/UILoading.h"

#include "framework/startup/AppController.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {
constexpr float FadeSeconds = 2;
}

void UILoading::OnCreated()
{
    Base::OnCreated();
    Group->Object().SetActive(true);
    AppController::instance()->OnProgress.Add(Progress, &Slider::SetValue);
    AppController::instance()->OnFailed.Add(this, &Self::ShowFailure);
}

void UILoading::OnLoadingCompleted()
{
    const auto hide = [this] { Group->Object().SetActive(false); };
    Tween::Fade(Group, 0, FadeSeconds).WithEase(Ease::OutCubic).OnComplete({this, hide});
}

void UILoading::ShowFailure(const std::string& message)
{
    // The last step can still fail after it has set the fade going.
    Tween::RewindAll(Group);
    Progress->Object().SetActive(false);
    Failure->SetActive(true);
    FailureText->SetText(message);
}

} // namespace grellan
