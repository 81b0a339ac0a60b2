/*
 * Pops a bubble open, types a text into it and closes it after ChatSeconds. _canShowNextChat is
 * the gate: ShowChat takes it and HideChat gives it back, so a text that comes in between is
 * dropped, not queued. The gate starts closed and first opens through the HideChat in OnStarted.
 */
#include "world/minions/MinionChat.h"

#include "framework/App.h"
#include "framework/random/ListExtensions.h"
#include "framework/time/TimeManager.h"
#include "framework/tweens/TextTweenExtensions.h"
#include "game/definitions/Definitions.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

constexpr float ChatSeconds = 5;
constexpr float PopSeconds = 0.25f;

// A code point above 0xFFFF takes two UTF-16 units, so one such emoji adds two characters' worth
// of typing time.
int Utf16Length(std::string_view text)
{
    int length = 0;
    while (!text.empty())
        length += TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return length;
}

} // namespace

void MinionChat::OnStarted()
{
    _canvas = Text->Object().Parent();
    HideChat();
}

void MinionChat::ShowChat(std::string_view text)
{
    if (!std::exchange(_canShowNextChat, false))
        return;
    _canvas->SetActive(true);
    Tween::KillAll(_canvas);
    Tween::Scale(_canvas, 1, PopSeconds).WithEase(Ease::OutBack);

    Text->SetText("");
    TextTweenExtensions::TweenText(*Text, text, DurationPerCharacter * static_cast<float>(Utf16Length(text)));
    // HideChat may have been called early, with its timer still pending. Left alone, that timer
    // would close this text too soon.
    App::Time().CancelDelayedCall({this, &Self::HideChat}, true);
    App::Time().DelayedCall({this, &Self::HideChat}, ChatSeconds);
}

void MinionChat::ShowRandomText()
{
    ShowChat(ListExtensions::Random(App::Definitions().GetDefinitions().MinionChats).Text);
}

void MinionChat::HideChat()
{
    Tween::KillAll(Text);
    Text->SetText("");
    Tween::KillAll(_canvas);
    Tween::Scale(_canvas, 0, PopSeconds).WithEase(Ease::OutCubic);
    _canShowNextChat = true;
}

} // namespace grellan
