#pragma once

#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

class Minion;
class UIWindowLair;
struct SkinDefinition;

// One skin of the wardrobe. A tap tries it on, buys it, puts it on or takes it off.
class UIItemInCategory : public Component {
    CLASS(UIItemInCategory, Component);

public:
    Ref<Image> SkinIconImage, SelectedBackground, CostResourceIcon;
    Ref<Text> CostAmountText, BuyTextObject;
    FIELDS(SkinIconImage, SelectedBackground, CostResourceIcon, CostAmountText, BuyTextObject);

    void SetData(const SkinDefinition& skin, const Ref<Minion>& selectedMinion, const Ref<UIWindowLair>& parentWindow);
    void SetSelect(bool value);
    void Refresh();
    void OnClick();
    ACTIONS(OnClick);

    bool Selected() const { return _selected; }
    const SkinDefinition& Skin() const { return *_skin; }

private:
    bool IsWorn() const;
    int Owned() const;

    Ref<UIWindowLair> _parentWindow;
    Ref<Minion> _selectedMinion;
    bool _selected = false;
    const SkinDefinition* _skin = nullptr;
};

} // namespace grellan
