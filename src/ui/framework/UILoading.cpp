#include "ui/framework/UILoading.h"

#include "framework/Log.h"
#include "framework/startup/AppController.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Strings.h"
#include "host/platform/Device.h"
#include "host/tween/Tween.h"

#include <filesystem>

namespace grellan {

namespace {

constexpr float FadeSeconds = 2;

Ref<VostrelGameSave> TheSave()
{
    return AppController::instance()->GetExtension<VostrelGameSave>();
}

const SaveFiles::NoneReadable* Unreadable()
{
    const auto save = TheSave();
    return save && save->Unreadable() ? &*save->Unreadable() : nullptr;
}

// A file of the data folder goes by its name: the whole path says nothing to a player and runs off the card.
std::string WithoutDataFolder(const std::string& text)
{
    return ReplaceAll(text, Device::DataPath(""), "");
}

// Each file that could not be read on a line of its own, with its reason
std::string ReasonsOf(const SaveFiles::NoneReadable& none)
{
    std::string lines;
    for (const auto& file : none.Reasons) {
        const std::string name = std::filesystem::path(file.path).filename().string();
        lines += fmt::format("{}\u2022 {} ({})", lines.empty() ? "" : "\n", name, file.reason);
    }
    return lines;
}

std::string HintFor(const SaveFiles::NoneReadable* unreadable, bool refused)
{
    if (!unreadable)
        return "Nothing of your town was changed. Try again now, or quit and come back later.";
    const std::string advice = unreadable->Advice.empty() ? "" : unreadable->Advice + "\n";
    const bool one = unreadable->Reasons.size() == 1;
    const std::string_view where = one ? "in its file" : "in its two files";
    if (refused)
        return fmt::format("{}Nothing was moved: your town stays {}, untouched. Quit, then free the game's folder so "
                           "that it can be written, or copy the files elsewhere.",
                           advice, where);
    return fmt::format("{}Your town stays {}, untouched. A new town sets {}; nothing is deleted.", advice, where,
                       one ? "the file aside under a name of its own" : "both files aside under names of their own");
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
    const auto* unreadable = Unreadable();
    NewTown->SetActive(unreadable != nullptr);
    FailureText->SetText(unreadable ? "No save file can be read:" : WithoutDataFolder(message));
    ReasonsText->Object().SetActive(unreadable != nullptr);
    if (unreadable)
        ReasonsText->SetText(ReasonsOf(*unreadable));
    RefusalText->Object().SetActive(false);
    HintText->SetText(HintFor(unreadable, false));
}

void UILoading::SayRefusal(const std::string& refusal)
{
    RefusalText->SetText(WithoutDataFolder(refusal));
    RefusalText->Object().SetActive(true);
    HintText->SetText(HintFor(Unreadable(), true));
}

void UILoading::StartNewTown()
{
    try {
        TheSave()->SetAsideUnreadable();
    } catch (const Error& refused) {
        Log::Error(refused.what());
        return SayRefusal(refused.what());
    }
    Device::RequestRestart();
}

// The whole start once more, as the player would by opening the game again.
void UILoading::TryAgain()
{
    Device::RequestRestart();
}

void UILoading::Quit()
{
    Device::RequestQuit();
}

} // namespace grellan
