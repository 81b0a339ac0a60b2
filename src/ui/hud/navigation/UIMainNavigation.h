#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

// The menu bar of the town.
class UIMainNavigation : public UIWindowAnimated {
    CLASS(UIMainNavigation, UIWindowAnimated);

public:
    Ref<Button> ButtonCity, ButtonBuildMenu, ButtonJobList, OfferButton;
    // It appears once the market has opened.
    Ref<SceneObject> MarketWrapper;
    Ref<SceneObject> OfferWrapper, OfferTimerWrapper;
    Ref<Text> OfferTimer;
    // On the build button's badge
    Ref<Text> ButtonNewNotification;
    FIELDS(ButtonCity, ButtonBuildMenu, ButtonJobList, OfferButton, MarketWrapper, OfferWrapper, OfferTimerWrapper,
           OfferTimer, ButtonNewNotification);

private:
    void OnStarted() override;
    void Tick() override;

    void OpenBuildMenu();
    void OpenGemShop();
    void OpenJobList();
    void OpenHappinessSummary();

    void OffersChanged();
    void OnPlayerLevelUp();
    void RevealMarket();

    int lastDur = -1;
};

} // namespace grellan
