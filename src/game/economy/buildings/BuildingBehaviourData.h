#pragma once

#include "framework/scene/ISelectable.h"
#include "game/economy/buildings/CustomCandyShape.h"
#include "host/widgets/Sprite.h"

namespace grellan {

class BuildingOverlay;
struct BuildingData;

// What every building template says about itself, and how its placement stands while it is in the player's hand.
class BuildingBehaviourData : public Component, public ISelectable {
    CLASS(BuildingBehaviourData, Component);

public:
    static constexpr float UiScaleCoef = 50;

    Int3 GridSize{1};
    // Sizes the present that covers its construction.
    Vec3 WorldSize{1};
    std::shared_ptr<Sprite> Icon;
    bool CanMakeCustomCandy = true;
    std::vector<CustomCandyShape> CustomCandyShapes;
    bool ShowPlaceButtons = true;
    float UiScale = 1;
    FIELDS(GridSize, WorldSize, Icon, CanMakeCustomCandy, CustomCandyShapes, ShowPlaceButtons, UiScale);

    // Placement
    bool IsNewBuilding = false;
    bool PlaceOnGridValid = false;
    // Stays set after its first drag.
    bool IsMovingBuildingAround = false;
    Vec3 DefaultPositionBeforeMoveAround{0};
    Ref<BuildingOverlay> Overlay;

    // The record of the building that it belongs to; nothing for a new one.
    std::shared_ptr<BuildingData> Building() const;

    void Select() override;
    bool SelectStartDrag() override;
    void StartMove(Vec3 from);

private:
    void OnCreated() override;
};

} // namespace grellan
