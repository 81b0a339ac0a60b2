/*
 * Drives the lair window, which opens for its building or for a minion just added. The selected
 * minion, the opened category and the tried item are shared state, and ShowItemList and
 * ShowSelectedMinion redraw the window from them. Items call back into the window to be tried on,
 * equipped or taken off. The list is redrawn before the minion, because building it settles which
 * item counts as tried on.
 */
#include "ui/windows/minions/UIWindowLair.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/time/DelayedCall.h"
#include "game/definitions/Definitions.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/minions/MinionsManager.h"
#include "host/core/Lists.h"
#include "host/scene/Scene.h"
#include "services/ErrorManager.h"
#include "world/minions/MinionAnimator.h"
#include "world/minions/MinionSkin.h"

namespace grellan {

namespace {

// A device's keyboard may still complain while it goes away.
constexpr float KeyboardLeaveSeconds = 0.1f;

// Gives null when the player has no minions, which BuildingSelected takes as the sign to offer one
// for sale.
Ref<Minion> FirstMinion()
{
    const auto& minions = App::MinionsManager().Minions();
    return minions.empty() ? nullptr : minions.front();
}

} // namespace

void UIWindowLair::OnStarted()
{
    CloseOnClick({ButtonClose});
    NextMinionButton->OnClick.Add(this, &Self::SelectNextMinion);
    PreviousMinionButton->OnClick.Add(this, &Self::SelectPreviousMinion);
    CategoryHeadButton->OnClick.Add(this, &Self::OpenHeadCategory);
    CategoryBodyButton->OnClick.Add(this, &Self::OpenBodyCategory);
    CategoryBackButton->OnClick.Add(this, &Self::CloseCategory);
    EditNameButton->OnClick.Add(this, &Self::EditNameOpen);
    MinionNameInput->OnEndEdit.Add(this, &Self::EditNameClose);

    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
    GameEvents::CameraDragStarted.Add(this, &UIWindow::Close);
    GameEvents::MinionAdded.Add(this, &Self::MinionAdded);
    _dressingMinionObject = DressingMinionObject->MinionObject;
}

void UIWindowLair::BuildingSelected(const Ref<BuildingBehaviour>& building)
{
    // Every selected building arrives here; only one whose definition names this window's UIID
    // goes on.
    if (building->Definition().Ui != UIID)
        return;
    if (FirstMinion())
        Open();
    else
        GameEvents::MinionLairAddNotificationClicked();
}

void UIWindowLair::MinionAdded(const Ref<Minion>& minion)
{
    // Must be set before Open, since BeforeOpen reads it to choose the minion and to show the
    // greeting.
    _newMinionToShow = minion;
    Open();
}

void UIWindowLair::BeforeOpen()
{
    GameEvents::FocusCameraToPosition(DressingMinionObject->CameraPosition);
    _selectedMinion = _newMinionToShow ? _newMinionToShow : FirstMinion();
    DialogueText->SetActive(bool(_newMinionToShow));
    if (_newMinionToShow)
        _dressingMinionObject->MinionAnimator->Play(MinionAnimator::New2);
    // Starts at the list of categories and draws the minion, so _selectedMinion has to be chosen
    // by now.
    CloseCategory();
}

void UIWindowLair::BeforeClose()
{
    Base::BeforeClose();
    // Ends a rename that is still going on, while the selected minion is still the one being
    // renamed.
    MinionNameInput->EndEdit();
    GameEvents::UnfocusFocusedCamera();
    DialogueText->SetActive(false);
    // Clears the newcomer, so that the next opening falls back to the first minion and shows no
    // greeting.
    if (const auto newcomer = std::exchange(_newMinionToShow, nullptr))
        GameEvents::MinionSelected(newcomer);
}

// Moves the selection by step and wraps around at both ends.
void UIWindowLair::Page(int step)
{
    if (!_selectedMinion) {
        _selectedMinion = FirstMinion();
        return;
    }
    const auto& minions = App::MinionsManager().Minions();
    const auto index = std::ranges::find(minions, _selectedMinion) - minions.begin();
    // Adding the count keeps the left side of % from going negative. With 3 minions, stepping back
    // from index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
    _selectedMinion = minions[(index + Count(minions) + step) % Count(minions)];
    // Comes before ShowSelectedMinion, as it forgets the item tried on by the minion before.
    ShowItemList();
    ShowSelectedMinion();
    DialogueText->SetActive(false);
    _dressingMinionObject->MinionAnimator->Play(MinionAnimator::Idle1);
}

void UIWindowLair::ShowSelectedMinion()
{
    if (!_selectedMinion)
        return;
    const MinionSave& save = *_selectedMinion->Save;
    // The dressing minion gets a save of its own with just the two skins, so trying something on
    // leaves the real save as it is.
    const auto preview = std::make_shared<MinionSave>();
    preview->Head = save.Head;
    preview->Body = save.Body;
    // The tried skin replaces its own slot only: with a head item selected, the preview takes that
    // head and keeps the body from the save.
    if (selectedItemInCategory) {
        const SkinDefinition& tried = selectedItemInCategory->Skin();
        (tried.ParsedCategory == SkinCategory::Head ? preview->Head : preview->Body) = tried.Id;
    }
    _dressingMinionObject->SetData(preview);
    MinionNameText->SetText(save.Name);
    MinionNameInput->SetText(save.Name);
}

void UIWindowLair::OpenCategory(SkinCategory category)
{
    _openedCategory = category;
    _categoryOpened = true;
    CategoryNameText->SetText(category == SkinCategory::Head ? "ACCESSORIES" : "CLOTHING");
    ShowItemList();
}

void UIWindowLair::CloseCategory()
{
    _categoryOpened = false;
    CategoryNameText->SetText("WARDROBE");
    ShowItemList();
    ShowSelectedMinion();
}

void UIWindowLair::ShowItemList()
{
    // The reference goes first, because the item it points to is about to be destroyed. AddItem
    // sets it again if the minion wears a skin of this category.
    selectedItemInCategory = nullptr;
    CategoriesHolder->SetActive(!_categoryOpened);
    CategoryItemsWrapper->SetActive(_categoryOpened);
    CategoryBackButton->Object().SetActive(_categoryOpened);
    // With no category open the old items stay in their hidden holder until the next category
    // replaces them.
    if (!_categoryOpened)
        return;
    TransformExtensions::DestroyChildren(*CategoryItemsHolder);
    for (const SkinDefinition& skin : App::Definitions().GetDefinitions().Skins) {
        if (skin.ParsedCategory == _openedCategory)
            AddItem(skin);
    }
}

void UIWindowLair::AddItem(const SkinDefinition& skin)
{
    const auto item = Instantiate(ItemInCategoryTemplate, CategoryItemsHolder);
    item->SetData(skin, _selectedMinion, this);
    // SetData selects the item of a worn skin, so the window takes it over as the current one
    // here.
    if (item->Selected())
        selectedItemInCategory = item;
}

// Null is allowed and leaves no item selected. The new item is stored before the old one is
// deselected, and the caller lights up the new one itself.
void UIWindowLair::SelectThisItemInCategory(const Ref<UIItemInCategory>& item)
{
    if (const auto previous = std::exchange(selectedItemInCategory, item))
        previous->SetSelect(false);
    ShowSelectedMinion();
}

void UIWindowLair::EquipThisSkin(const SkinDefinition& skin)
{
    // When this fails, the list, the preview and the greeting stay as they were.
    if (!App::MinionsManager().BuyAndEquipSkin(*_selectedMinion, skin))
        return;
    _dressingMinionObject->MinionAnimator->Play(MinionAnimator::New1);
    DressingMinionObject->ParticleSystem->Play();
    // The greeting hangs where a hat goes.
    DialogueText->SetActive(false);
    // Buying changes the owned amounts and which item is worn, so the whole list is built anew.
    ShowItemList();
    ShowSelectedMinion();
}

void UIWindowLair::UnequipCategory(SkinCategory category)
{
    if (!_selectedMinion)
        return;
    App::MinionsManager().UnequipSkin(*_selectedMinion, category);
    // Runs on the selected minion itself, since ShowSelectedMinion redraws only the dressing one.
    _selectedMinion->MinionSkin->Init();
    ShowItemList();
    ShowSelectedMinion();
}

void UIWindowLair::EditNameOpen()
{
    MinionNameInput->SetText(_selectedMinion->Save->Name);
    ShowInput(true);
    MinionNameInput->Focus();
    // Stops a pending call from the last rename. If the name is opened again within 0.1 seconds,
    // that call would otherwise turn error reports back on in the middle of typing.
    _reportErrorsAgain.Kill();
    App::ErrorManager().IgnoreErrors = true;
}

void UIWindowLair::EditNameClose(const std::string& name)
{
    HideInput();
    // The name goes into the save before the redraw, which reads it from there.
    _selectedMinion->Save->Name = name;
    ShowSelectedMinion();
}

// Swaps the field for the label at once, but keeps errors ignored for KeyboardLeaveSeconds more.
void UIWindowLair::HideInput()
{
    ShowInput(false);
    _reportErrorsAgain =
        DelayedCall::To({this, [] { App::ErrorManager().IgnoreErrors = false; }}, KeyboardLeaveSeconds);
}

// The field and the label with its edit button take turns: showing one hides the other.
void UIWindowLair::ShowInput(bool isShown)
{
    MinionNameInput->Object().SetActive(isShown);
    MinionNameText->Object().SetActive(!isShown);
    EditNameButton->Object().SetActive(!isShown);
}

} // namespace grellan
