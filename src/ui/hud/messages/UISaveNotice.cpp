/*
 * Follows the outcome of each save: when the written event arrives, it reads the last failure and
 * either closes the notice or opens it with the reason put into words.
 */
#include "ui/hud/messages/UISaveNotice.h"

#include "framework/App.h"
#include "game/save/VostrelGameSave.h"

namespace grellan {

namespace {

std::string_view PlainWords(Files::Refusal why)
{
    switch (why) {
    case Files::Refusal::NoRoom: return "the disk is full";
    case Files::Refusal::Unwritable: return "the folder cannot be written";
    case Files::Refusal::FolderGone: return "its folder is missing";
    case Files::Refusal::NameTaken: return "something else is in the way";
    case Files::Refusal::DiskFault: break;
    }
    // DiskFault leaves the switch by its break and shares this wording with any value that the
    // cases do not name.
    return "the device refused it";
}

} // namespace

void UISaveNotice::OnCreated()
{
    Base::OnCreated();
    App::GameSave().Written.Add(this, &Self::Written);
}

void UISaveNotice::Written()
{
    const auto failure = App::GameSave().LastFailure();
    if (!failure)
        return Close();
    Text->SetText("Your progress could not be saved: {}.", PlainWords(*failure));
    Open();
}

} // namespace grellan
