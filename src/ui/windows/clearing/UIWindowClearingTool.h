#pragma once

#include "framework/prices/Price.h"
#include "ui/windows/clearing/UIWindowClearing.h"

namespace grellan {

class TweenArrowAnimation;
class UIDraggable;

// The base of the windows whose tool is carried onto what it clears away. They sell the tool to whoever lacks it.
class UIWindowClearingTool : public UIWindowClearing {
    CLASS(UIWindowClearingTool, UIWindowClearing);

public:
    // While the tools are held
    Ref<SceneObject> NormalContainer;
    Ref<UIDraggable> Draggable;
    Ref<TweenArrowAnimation> Arrow;

    // While they are not
    Ref<SceneObject> MissingContainer;
    Ref<Image> MissingItemCostIcon;
    Ref<Button> ButtonBuyMissing;
    Ref<Text> MissingCostAmount;
    Ref<Image> MissingImageCostIcon;

    FIELDS(NormalContainer, Draggable, Arrow, MissingContainer, MissingItemCostIcon, ButtonBuyMissing,
           MissingCostAmount, MissingImageCostIcon);

protected:
    void OnStarted() override;
    void BeforeOpen() override;

    // Opens for something in the town; the tool's target stays over it.
    void OpenFor(const SceneObject& subject, const Price& tools);
    virtual void Refresh();

    // Each pays, and does the deed. The price is known to be held.
    virtual void Remove(const Price& tools) = 0;
    virtual void Buy(const Price& tools, const Price& gems) = 0;

private:
    void LateTick() override;

    void ToolUsed();
    void BuyMissing();

    Vec3 _subjectPosition{0};
    Price _removePrice;
    Price _buyMissingToolPrice;
};

} // namespace grellan
