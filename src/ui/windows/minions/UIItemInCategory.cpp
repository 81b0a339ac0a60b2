/*
 * Runs one wardrobe item through its states: for sale, tried on, owned and worn. Worn and owned
 * are asked of the minions manager each time, while only the selection is kept here. Taps are
 * turned into calls on the lair window, which does the equipping and redraws the dressing minion.
 */
#include "ui/windows/minions/UIItemInCategory.h"

#include "framework/App.h"
#include "game/definitions/Constants.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/minions/MinionsManager.h"
#include "host/data/Theme.h"
#include "ui/widgets/buttons/UIConfirmGemButton.h"
#include "ui/widgets/prices/ResourceIcon.h"
#include "ui/windows/minions/UIWindowLair.h"

namespace grellan {

void UIItemInCategory::SetData(const SkinDefinition& skin, const Ref<Minion>& selectedMinion,
                               const Ref<UIWindowLair>& parentWindow)
{
    _skin = &skin;
    _selectedMinion = selectedMinion;
    _parentWindow = parentWindow;
    Object().SetName("Wardrobe_" + skin.Id);
    SkinIconImage->SetSprite(ResourceIcon(skin.Id));
    UIConfirmGemButton::SetForcedConfirmation(Object(), skin.Cost1Id == Constants::Gem);
    // A worn skin starts out selected. SetSelect returns early when nothing changes, so the
    // Refresh after it is what fills in the price of an unworn item.
    SetSelect(IsWorn());
    Refresh();
}

void UIItemInCategory::SetSelect(bool value)
{
    if (std::exchange(_selected, value) == value)
        return;
    SelectedBackground->Object().SetActive(value);
    BuyTextObject->Object().SetActive(value);
    Refresh();
}

void UIItemInCategory::Refresh()
{
    // A worn skin is not for sale even when Owned() is 0; it then reads "0x" and "USED".
    const bool isForSale = Owned() <= 0 && !IsWorn();
    const bool isTooDear = isForSale && !App::Resources().HasResourceAmount(_skin->Cost1Id, _skin->Cost1Amount);
    // The price turns red only on the selected item, so a skin that is too dear stays white until
    // it is tried on.
    CostAmountText->SetColor(Theme::GetColor(_selected && isTooDear ? "red" : "white"));
    CostResourceIcon->Object().SetActive(isForSale);
    BuyTextObject->SetText(isForSale ? "BUY" : "USED");
    if (isForSale) {
        CostResourceIcon->SetSprite(ResourceIcon(_skin->Cost1Id));
        CostAmountText->SetText(_skin->Cost1Amount);
    } else {
        CostAmountText->SetText("{}x", Owned());
    }
}

void UIItemInCategory::OnClick()
{
    if (_selected && IsWorn()) {
        _parentWindow->UnequipCategory(_skin->ParsedCategory);
        SetSelect(false);
    } else if (_selected) {
        // Refresh runs whether or not the tap was confirmed.
        if (UIConfirmGemButton::CheckConfirmation(Object()))
            _parentWindow->EquipThisSkin(*_skin);
        Refresh();
    } else if (Owned() <= 0) {
        // The window drops the previous item before this one lights up, so two items are not
        // selected at once.
        _parentWindow->SelectThisItemInCategory(this);
        SetSelect(true);
    } else {
        // An owned skin needs no trying on: null clears the tried one, and this one is equipped on
        // the first tap.
        _parentWindow->SelectThisItemInCategory(nullptr);
        _parentWindow->EquipThisSkin(*_skin);
    }
}

bool UIItemInCategory::IsWorn() const
{
    return App::MinionsManager().SkinIsEquiped(*_selectedMinion, *_skin);
}

int UIItemInCategory::Owned() const
{
    return App::MinionsManager().SkinAmountOwned(*_skin);
}

} // namespace grellan
