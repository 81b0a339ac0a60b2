#pragma once

#include "ui/framework/windows/UIWindowAnimatedWithClose.h"
#include "ui/windows/market/UIItemMarketSlot.h"

namespace grellan {

// The market's six offers, the time until the next six, and the advertisement that brings those at once.
class UIWindowMarket : public UIWindowAnimatedWithClose {
    CLASS(UIWindowMarket, UIWindowAnimatedWithClose);

public:
    static constexpr char UIID[] = "Market";

    Ref<Button> ButtonRefresh;
    Ref<Text> TextTimeleft;
    FIELDS(ButtonRefresh, TextTimeleft);

private:
    void OnStarted() override;
    void BeforeOpen() override;

    void ShowDraw();
    void UpdateVisual();
    void UpdateTimeLeft();

    void OnRefreshClick();
    void OnRefreshAdFinished();
    void OnRefreshAdFailed(const std::string& error);

    // By slot
    std::vector<Ref<UIItemMarketSlot>> _items;
};

} // namespace grellan
