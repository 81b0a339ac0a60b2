/*
 * Switches between a row of buttons and the list of the button clicked last. While a building is
 * being moved or has just been placed, the lists are hidden as a whole, and they return when the
 * move ends or the building is removed. Selecting something in town leads back to the row.
 */
#include "ui/hud/mainview/UIMainView.h"

#include "framework/GameEvents.h"
#include "ui/widgets/animations/ShowAnimation.h"

namespace grellan {

void UIMainView::OnCreated()
{
    GameEvents::BuildingPlacedOnGrid.Add(this, &Self::HideLists);
    GameEvents::BuildingMoveStarted.Add(this, &Self::HideLists);
    GameEvents::BuildingMoveFinished.Add(this, &Self::ShowLists);
    GameEvents::BuildingMoveCanceled.Add(this, &Self::ShowLists);
    GameEvents::BuildingRemovedFromGrid.Add(this, &Self::ShowLists);
    GameEvents::BuildingSelected.Add(this, &Self::OnTownSelected);
    GameEvents::CityCharacterSelected.Add(this, &Self::OnTownSelected);
    StepAsideForPopups(*this);

    BindButtons();
    // Sets the starting state: the row showing, the lists hidden.
    OnCloseCurrentListClicked();
}

void UIMainView::BindButtons()
{
    // Inactive buttons are bound as well, since those inside a hidden list would otherwise stay
    // dead once it is shown.
    for (const auto& button : MainButtons->GetComponentsInChildren<UIMainButton>(Include::Inactive))
        button->GetComponent<Button>()->OnClick.Add(this, [this, button] { OnMainButtonClicked(button); });
    for (const auto& button : Lists->GetComponentsInChildren<UIButtonCloseCurrentList>(Include::Inactive))
        button->GetComponent<Button>()->OnClick.Add(this, &Self::OnCloseCurrentListClicked);
}

void UIMainView::OnMainButtonClicked(const Ref<UIMainButton>& button)
{
    _activeMainButton = button;
    MainButtons->SetActive(false);
    ShowLists();
}

void UIMainView::OnCloseCurrentListClicked()
{
    MainButtons->SetActive(true);
    HideLists();
}

void UIMainView::OnTownSelected()
{
    // An inactive row means that a list has taken its place.
    if (!MainButtons->IsActiveSelf())
        OnCloseCurrentListClicked();
}

void UIMainView::ShowLists()
{
    Lists->SetActive(true);
    // Before the first click there is no active button, and every list is switched off.
    for (const auto& list : Lists->GetComponentsInChildren<UIBuildingsList>(Include::Inactive))
        list->Object().SetActive(_activeMainButton && list == _activeMainButton->MyList);
}

} // namespace grellan
