/*
 * Fills one entry of the build list and turns an upward pull on it into a placement. SetData shows
 * either the offer, with size, time and price, or a refusal with its reason, and leaves in
 * _allowedToBuild whether a press counts. A press on an affordable entry starts the drag
 * threshold, Tick then follows the pointer, and StartPlacement hands the building over to the
 * building manager.
 */
#include "ui/hud/navigation/UIBuildingItem.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/scene/VisualElement.h"
#include "framework/text/DurationFormat.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/BuildingManager.h"
#include "host/input/Input.h"
#include "host/platform/Screen.h"
#include "host/widgets/ScrollRect.h"
#include "ui/hud/navigation/BuildingTemplate.h"

namespace grellan {

namespace {

std::string WhenMoreFields(int level)
{
    return level < 0 ? UIBuildingItem::LimitReached : fmt::format("More unlocks at level {0}", level);
}

} // namespace

void UIBuildingItem::SetData(const BuildingDefinition& definition)
{
    // Only the address is kept, and later presses and the placement read through it, so the
    // definition has to outlive this item.
    _definition = &definition;
    VisualElement::AttachMeHere(Object(), "BuildList_" + definition.Id);
    const BuildingBehaviourData& building = TemplateOf(definition);
    const bool belowLimit = GameEvents::IsBuildingLimitOk(definition);
    // A field at its limit is not on offer, so that the text can name the level that brings more.
    // Any other unlocked building stays on offer at its limit and is refused further down.
    const bool onOffer = GameEvents::IsBuildingUnlocked(definition.Id) && (belowLimit || !IsField(definition));

    // Set before the branches, because Refuse is what takes it back.
    _allowedToBuild = true;
    NameText->SetText(definition.DisplayName);
    Icon->SetSprite(building.Icon);
    WrapperTimeHolder->SetActive(onOffer);
    TextLockedInfo->Object().SetActive(false);
    TextLimit->Object().SetActive(onOffer || IsField(definition));
    ShowLimit(belowLimit);

    if (onOffer) {
        ShowOffer(building.GridSize);
        if (belowLimit)
            return;
        // The reason takes the place of the terms, which no longer matter.
        WrapperTimeHolder->SetActive(false);
        Refuse(LimitReached);
        return;
    }
    HideOffer();
    const int level = NextUnlockLevel(definition);
    Refuse(IsField(definition) ? WhenMoreFields(level) : fmt::format("Unlocks at level {0}", level));
}

bool UIBuildingItem::CanBeTaken(const BuildingDefinition& definition)
{
    return GameEvents::IsBuildingUnlocked(definition.Id) && GameEvents::IsBuildingLimitOk(definition);
}

int UIBuildingItem::NextUnlockLevel(const BuildingDefinition& definition)
{
    // Fields are asked about first, since more of them can come after the first is unlocked; the
    // test below would answer -1 for them.
    if (IsField(definition))
        return App::PlayerUnlockBehaviour().GetNextFieldUnlockLevel();
    if (GameEvents::IsBuildingUnlocked(definition.Id))
        return -1;
    return App::PlayerUnlockBehaviour().GetBuildingUnlockLevel(definition.Id);
}

void UIBuildingItem::ShowOffer(Int3 gridSize)
{
    // The footprint lies on x and z: a grid size of 3, 1, 2 reads 3x2.
    SizeText->SetText("{}x{}", gridSize.x, gridSize.z);
    TextConstructionDuration->SetText(DurationFormat::GetDefaultFormat(_definition->BuildDuration));
    TextConstructionDuration->Object().Parent()->SetActive(_definition->BuildDuration != 0);

    // No prices means free: the mark replaces the price, and front() is not called on an empty
    // list.
    const auto& prices = _definition->Cost.Prices();
    Price->Object().SetActive(!prices.empty());
    if (FreeMark)
        FreeMark->SetActive(prices.empty());
    if (!prices.empty())
        Price->SetData(prices.front());
    Price->Text->SetColor(App::Resources().HasPriceListAmount(_definition->Cost) ? PriceValid : PriceTooMuch);
}

void UIBuildingItem::HideOffer()
{
    HideElements(std::array<Ref<Component>, 3>{SizeText, TextConstructionDuration, Price});
}

void UIBuildingItem::ShowLimit(bool belowLimit)
{
    // A field's limit comes from the current level's row, any other building's from its own
    // definition. With 2 built of 5 the text reads 2/5, and a negative limit leaves it empty.
    const int limit = IsField(*_definition)
                          ? App::Definitions().GetPlayerLevelDefinition(App::Player().GetCurrentLevel()).MaxFieldCount
                          : _definition->Limit;
    TextLimit->SetText(limit < 0 ? "" : fmt::format("{0}/{1}", GameEvents::GetBuildingBuiltCount(*_definition), limit));
    TextLimit->SetColor(belowLimit ? PriceValid : PriceTooMuch);
}

void UIBuildingItem::Refuse(const std::string& reason)
{
    _allowedToBuild = false;
    Icon->SetColor(IconUnavailable);
    TextLockedInfo->SetText(reason);
    TextLockedInfo->Object().SetActive(true);
}

bool UIBuildingItem::IsField(const BuildingDefinition& definition)
{
    return definition.Id == Constants::Field;
}

void UIBuildingItem::OnPointerDown(const PointerEvent&)
{
    // The cost is checked at the press and not in SetData, since the player's resources can change
    // while the list is open.
    if (_allowedToBuild && App::Resources().HasPriceListAmount(_definition->Cost))
        _threshold.Begin();
}

void UIBuildingItem::OnDeactivated()
{
    // An item hidden in mid-pull forgets the press; otherwise it could start a placement when
    // shown again with the pointer still held.
    _threshold.Cancel();
    _isDown = false;
}

void UIBuildingItem::Tick()
{
    // Any verdict but Undecided picks the item up. While the threshold is not deciding, the flag
    // holds until the pointer is let go or the placement starts.
    if (_threshold.IsDeciding())
        _isDown = _threshold.Decide() != DragThreshold::Verdict::Undecided;
    _isDown &= Input::PointerHeld();
    // With the default share of 0.25, a screen 1080 high starts the placement once the pointer is
    // above 270.
    if (_isDown && Input::PointerPosition().y > DragOffsetScreenSpaceY * static_cast<float>(Screen::Height()))
        StartPlacement();
}

void UIBuildingItem::StartPlacement()
{
    // Cleared so that the next Tick does not start a second placement from the same pull.
    _isDown = false;
    GetUIParent<ScrollRect>()->CancelDrag();
    Log::Debug("Move around 2");
    App::BuildingManager().PlaceBuildingOnGrid(*_definition);
    // Sent after the placement call, because it passes on the building that the manager is now
    // dragging.
    GameEvents::BuildingMoveStarted(App::BuildingManager().DraggingBuildingBehaviourData);
}

} // namespace grellan
