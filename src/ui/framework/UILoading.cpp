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
// In characters: a few lines of the card at any size, so that the buttons stay on the screen
constexpr std::size_t LongestShown = 160;

Ref<VostrelGameSave> TheSave()
{
    return AppController::instance()->GetExtension<VostrelGameSave>();
}

const SaveFiles::NoneReadable* Unreadable()
{
    const auto save = TheSave();
    return save && save->Unreadable() ? &*save->Unreadable() : nullptr;
}

// A text from elsewhere, such as an address of the settings, as the card shows it: a file of the data folder goes by
// its name, since the whole path says nothing to a player; a line break or a tab is a space, so that the text keeps to
// its lines; and a long text keeps its head and its end, where it says what failed. The log keeps it whole.
std::string Shown(const std::string& text)
{
    const std::string named = ReplaceAll(text, Device::DataPath(""), "");
    std::u32string characters;
    for (std::string_view rest = named; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        const bool breaks = character < U' ' || (character >= 0x7F && character < 0xA0) || character == U'\u2028' ||
                            character == U'\u2029';
        characters += breaks ? U' ' : character;
    }
    if (characters.size() > LongestShown)
        characters = characters.substr(0, LongestShown * 2 / 3) + U" \u2026 " +
                     characters.substr(characters.size() - LongestShown / 3);
    std::string shown;
    for (const char32_t character : characters)
        AppendCodePoint(shown, character);
    return shown;
}

// Each file that could not be read on a line of its own, with its reason
std::string ReasonsOf(const SaveFiles::NoneReadable& none)
{
    std::string lines;
    for (const auto& file : none.Reasons) {
        const std::string name = std::filesystem::path(file.path).filename().string();
        lines += fmt::format("{}\u2022 {} ({})", lines.empty() ? "" : "\n", name, Shown(file.reason));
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
                           "that it can be written, or copy {} elsewhere.",
                           advice, where, one ? "the file" : "both files");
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
    FailureText->SetText(unreadable ? "No save file can be read:" : Shown(message));
    ReasonsText->Object().SetActive(unreadable != nullptr);
    if (unreadable)
        ReasonsText->SetText(ReasonsOf(*unreadable));
    RefusalText->Object().SetActive(false);
    HintText->SetText(HintFor(unreadable, false));
}

void UILoading::SayRefusal(const std::string& refusal)
{
    RefusalText->SetText(Shown(refusal));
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
