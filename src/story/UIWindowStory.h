#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

struct TalkingCharacterEvent;

// A character of the story says a line. Closing it lets the tutorial go on.
class UIWindowStory : public UIWindowAnimated {
    CLASS(UIWindowStory, UIWindowAnimated);

public:
    Ref<Button> ButtonClose;
    // One child for each character, and in it one for each variant.
    Ref<SceneObject> CharacterHolder;
    Ref<grellan::Text> Text;
    Ref<grellan::Text> CharacterNameText;
    FIELDS(ButtonClose, CharacterHolder, Text, CharacterNameText);

private:
    void OnStarted() override;
    void BeforeClose() override;
    void OnTalkingCharacterEvent(const TalkingCharacterEvent& event);
    void OnShow();
    void SetupCharacterBigPicture(const std::string& graphics);

    Callback<> _callback;
};

} // namespace grellan
