#include "ui/framework/UILoading.h"

#include "framework/Log.h"
#include "framework/startup/AppController.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Strings.h"
#include "host/platform/Device.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float FadeSeconds = 2;

Ref<VostrelGameSave> TheSave()
{
    return AppController::instance()->GetExtension<VostrelGameSave>();
}

} // namespace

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
    const auto save = TheSave();
    const bool unreadable = save && save->IsUnreadable();
    if (Unreadable)
        Unreadable->SetActive(unreadable);
    // Each file that could not be read, with its reason, on a line of its own
    SayWhy(unreadable ? ReplaceAll(message, " " + Device::DataPath(""), "\n" + Device::DataPath("")) : message);
}

// A file of the data folder goes by its name: the whole path says nothing to a player and runs off the card.
void UILoading::SayWhy(const std::string& message)
{
    FailureText->SetText(ReplaceAll(message, Device::DataPath(""), ""));
}

void UILoading::StartNewTown()
{
    try {
        TheSave()->SetAsideUnreadable();
    } catch (const Error& refused) {
        Log::Error(refused.what());
        return SayWhy(refused.what());
    }
    Device::RequestRestart();
}

void UILoading::Quit()
{
    Device::RequestQuit();
}

} // namespace grellan
