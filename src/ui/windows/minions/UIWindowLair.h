/*
 * Declares the lair window, in which paging, wardrobe and renaming all work on one selected
 * minion. Its public methods are the way back from the wardrobe items, which hold a reference to
 * this window. What is tried on lives in the window alone until it is equipped.
 */
#pragma once

#include "game/definitions/rows/SkinDefinition.h"
#include "host/widgets/Button.h"
#include "host/widgets/InputField.h"
#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/windows/minions/UIItemInCategory.h"
#include "world/minions/CustomMinion.h"

namespace grellan {

class BuildingBehaviour;

// Pages through the player's minions on the dressing stage, to rename and to dress them.
class UIWindowLair : public UIWindowAnimated {
    CLASS(UIWindowLair, UIWindowAnimated);

public:
    // Also compared with the Ui of a selected building's definition to decide whether this window
    // opens.
    static constexpr std::string_view UIID = "Minions";

    Ref<Button> ButtonClose;
    // It only keeps taps from the world behind.
    Ref<Button> ButtonCloseFullScreen;
    // The stage: it holds the minion to dress, the camera position and the particles played after
    // equipping.
    Ref<CustomMinion> DressingMinionObject;
    Ref<Button> NextMinionButton, PreviousMinionButton;
    Ref<Text> MinionNameText;
    Ref<InputField> MinionNameInput;
    Ref<Button> EditNameButton;
    // Copied into CategoryItemsHolder once for each skin of the opened category.
    Ref<UIItemInCategory> ItemInCategoryTemplate;
    Ref<Text> CategoryNameText;
    Ref<SceneObject> CategoriesHolder, CategoryItemsWrapper, CategoryItemsHolder;
    Ref<Button> CategoryBackButton, CategoryHeadButton, CategoryBodyButton;
    // A newcomer's greeting
    Ref<SceneObject> DialogueText;
    FIELDS(ButtonClose, ButtonCloseFullScreen, DressingMinionObject, NextMinionButton, PreviousMinionButton,
           MinionNameText, MinionNameInput, EditNameButton, ItemInCategoryTemplate, CategoryNameText, CategoriesHolder,
           CategoryItemsWrapper, CategoryItemsHolder, CategoryBackButton, CategoryHeadButton, CategoryBodyButton,
           DialogueText);

    // For the wardrobe's items. The selected one is tried on by the dressing minion alone.
    void SelectThisItemInCategory(const Ref<UIItemInCategory>& item);
    void EquipThisSkin(const SkinDefinition& skin);
    void UnequipCategory(SkinCategory category);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;
    void BuildingSelected(const Ref<BuildingBehaviour>& building);
    void MinionAdded(const Ref<Minion>& minion);

    // Paging
    void SelectNextMinion() { Page(1); }
    void SelectPreviousMinion() { Page(-1); }
    // A step of 1 goes forward and -1 back, around the ends of the list.
    void Page(int step);
    void ShowSelectedMinion();

    // The wardrobe
    void OpenHeadCategory() { OpenCategory(SkinCategory::Head); }
    void OpenBodyCategory() { OpenCategory(SkinCategory::Body); }
    void OpenCategory(SkinCategory category);
    void CloseCategory();
    // Also resets selectedItemInCategory, so call it before ShowSelectedMinion.
    void ShowItemList();
    void AddItem(const SkinDefinition& skin);

    // Renaming
    void EditNameOpen();
    void EditNameClose(const std::string& name);
    void HideInput();
    void ShowInput(bool isShown);

    // The first is the model on the stage, the second the player's minion whose save is edited.
    // The third is set only from the arrival of a new minion until the window closes.
    Ref<Minion> _dressingMinionObject, _selectedMinion, _newMinionToShow;
    // Counts only while _categoryOpened is true.
    SkinCategory _openedCategory = SkinCategory::Head;
    bool _categoryOpened = false;
    // The item whose skin the preview shows: a tried one or the worn one, or null.
    Ref<UIItemInCategory> selectedItemInCategory;
    // The delayed call that ends the ignoring of errors; kept so that a new rename can kill it.
    Tween _reportErrorsAgain;
};

} // namespace grellan
