#pragma once

#include "ui/framework/windows/UIWindowAnimated.h"
#include "ui/widgets/animations/TweenArrowAnimation.h"
#include "ui/widgets/drag/UIDraggable.h"

namespace grellan {

class BuildingBehaviour;
class UIBuildingRecipes;
class UIProductSlot;

// Hands out the seeds for an empty field, or the sickle for a ripe one. Either then works on every field it passes.
class UIWindowField : public UIWindowAnimated {
    CLASS(UIWindowField, UIWindowAnimated);

public:
    Ref<UIBuildingRecipes> Recipes;
    Ref<SceneObject> SickleWrapper;
    Ref<UIDraggable> DraggableSickle;
    Ref<TweenArrowAnimation> Arrow;
    FIELDS(Recipes, SickleWrapper, DraggableSickle, Arrow);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    void OnBuildingSelected(const Ref<BuildingBehaviour>& building);
    void ProductDropped(const Ref<UIProductSlot>& slot);
    void OnResourceChanged();

    void SickleDragStarted();
    void SickleDragged();
    void SweepEnded();
    void SickleReleased();

    Ref<BuildingBehaviour> _building;
};

} // namespace grellan
