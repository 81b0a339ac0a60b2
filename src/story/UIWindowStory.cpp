/*
 * Shows one spoken line for each talking character event. The event fills the texts and picture
 * and opens the window, the close button works once the show animation ends, and closing runs the
 * event's callback.
 */
#include "story/UIWindowStory.h"

#include "framework/TutorialEvents.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

void ShowOnly(const SceneObject& parent, const std::string& name)
{
    for (const auto& child : parent.Children())
        child->SetActive(child->Name() == name);
}

} // namespace

void UIWindowStory::OnStarted()
{
    TutorialEvents::TalkingCharacterEvent.Add(this, &Self::OnTalkingCharacterEvent);
    OnShowAnimationFinish.Add(this, &Self::OnShow);
}

void UIWindowStory::OnTalkingCharacterEvent(const TalkingCharacterEvent& event)
{
    _callback = event.ClickCallback;
    Text->SetText(event.Text);
    CharacterNameText->SetText(event.CharacterName);
    SetupCharacterBigPicture(event.CharacterGraphics);
    Open();
}

// Only now, so that a hasty tap cannot skip a line unseen.
void UIWindowStory::OnShow()
{
    ButtonClose->OnClick.Add(this, &UIWindow::Close);
}

void UIWindowStory::BeforeClose()
{
    // OnShow adds the listener again at each showing, so a leftover one would call Close twice.
    ButtonClose->OnClick.Clear();
    _callback();
}

void UIWindowStory::SetupCharacterBigPicture(const std::string& graphics)
{
    auto pieces = Split(graphics, '_');
    // "Witch_Happy" gives "Witch" and "Happy"; a name without a variant gets an empty second
    // piece, so pieces[1] exists.
    pieces.resize(2);
    ShowOnly(*CharacterHolder, pieces[0]);
    for (const auto& character : CharacterHolder->Children())
        ShowOnly(*character, pieces[1]);
}

} // namespace grellan
