#pragma once

#include "framework/prices/Price.h"
#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "ui/widgets/looks/MultiColor.h"

namespace grellan {

struct MarketResourceDefinition;
struct TimeTask;

// One slot of the market: an offer that it sells, a bought one, or the level at which it opens.
class UIItemMarketSlot : public VostrelUIBehaviour {
    CLASS(UIItemMarketSlot, VostrelUIBehaviour);

public:
    Ref<SceneObject> WrapperLocked, WrapperCollected;
    Ref<Text> TextAmount, TextCost, TextUnlockAt;
    Ref<Image> ImageIcon, ImageCostIcon;
    Ref<Button> ButtonBuy;
    Ref<UIMultiColorButton> MultiColorButton;
    Ref<UIMultiColorBackground> MultiColorBackground;
    FIELDS(WrapperLocked, WrapperCollected, TextAmount, TextCost, TextUnlockAt, ImageIcon, ImageCostIcon, ButtonBuy,
           MultiColorButton, MultiColorBackground);

    void ResetVisual();
    void SetLocked(bool state);
    void SetData(int slot, const MarketResourceDefinition& definition);
    void SetCollected();
    void SetUnlockAt(const std::string& unlockAt);
    void SetBuyForAd();

private:
    enum Profile { Ordinary, ForAd, ForGems, Bought = ForGems };

    // What the player tapped. The market may draw again before an advertisement is over.
    struct Choice {
        Price goods;
        std::shared_ptr<TimeTask> draw;
    };

    void OnStarted() override { ButtonBuy->OnClick.Add(this, &Self::OnBuyClick); }
    void SetProfile(Profile profile);

    void OnBuyClick();
    void BuyForAd(const Choice& choice);
    void BuyForCost(const Choice& choice);
    void ClaimReward(const Choice& choice, const std::vector<Price>& cost);

    const MarketResourceDefinition* _definition = nullptr;
    int _slot = 0;
};

} // namespace grellan
