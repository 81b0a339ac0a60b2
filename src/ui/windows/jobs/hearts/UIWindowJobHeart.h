/*
 * Declares the window for a visitor's heart job, with its wish, its reward and the time left.
 * Refusing takes two steps: the decline button only opens WindowConfirm, and ButtonConfirmDecline
 * carries the refusal out.
 */
#pragma once

#include "host/widgets/Image.h"
#include "ui/framework/windows/UIWindowAnimatedWithClose.h"
#include "ui/widgets/prices/UIResourceRequirement.h"
#include "ui/windows/jobs/UICharacters.h"

namespace grellan {

// The visitor's wish, to grant, put off or refuse. Every opening starts its day anew.
class UIWindowJobHeart : public UIWindowAnimated {
    CLASS(UIWindowJobHeart, UIWindowAnimated);

public:
    Ref<Button> ButtonDecline, ButtonLater, ButtonSend, ButtonInfo, ButtonConfirmDecline;
    // Each shows just the first price of its list. Required also asks for the held amount to be
    // shown.
    Ref<UIResourceRequirement> Required, Reward;
    Ref<UICharacters> Characters;
    Ref<Text> TextTimeLeft;
    Ref<Image> ImageHeart;
    // By the number of hearts
    std::vector<std::shared_ptr<Sprite>> ImageHearts;
    Ref<UIWindowAnimatedWithClose> WindowInfo, WindowConfirm;
    FIELDS(ButtonDecline, ButtonLater, ButtonSend, ButtonInfo, ButtonConfirmDecline, Required, Reward, Characters,
           TextTimeLeft, ImageHeart, ImageHearts, WindowInfo, WindowConfirm);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    void CityCharacterSelected(const Ref<CityCharacter>& character);
    // Runs at opening and on each resource change, so that the send button follows the stock.
    void UpdateStock();
    void UpdateTimeLeft();
    void OnSendClick();
    void OnDeclineClick() { WindowConfirm->Open(); }
    void OnConfirmDeclineClick();
    void OnInfoClick() { WindowInfo->Open(); }
};

} // namespace grellan
