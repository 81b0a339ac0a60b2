#include "ui/hud/navigation/UIBuildingsList.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "framework/time/DelayedCall.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "host/scene/Scene.h"
#include "host/widgets/ScrollRect.h"

namespace grellan {

namespace {

constexpr float SecondsPerItem = 0.1f;

// A factory that the town already has is no longer on offer.
bool IsListed(const BuildingDefinition& building, const std::string& category)
{
    return building.UiList == category &&
           (category != Constants::CategoryBuilding || GameEvents::IsBuildingLimitOk(building));
}

} // namespace

void UIBuildingsList::ShowCategory(const std::string& category)
{
    _filling.Kill();
    TransformExtensions::DestroyChildren(*Container);
    Container->GetComponentInParent<ScrollRect>()->ScrollTo(0);
    Text->SetText(App::Definitions().GetVariableDefinition(category).StringValue);

    _filling = Tween::Sequence(this);
    bool isEmpty = true;
    for (const BuildingDefinition& building : App::Definitions().GetDefinitions().Buildings) {
        if (!IsListed(building, category))
            continue;
        _filling.AppendInterval(SecondsPerItem).AppendCallback({this, [this, &building] { AddItem(building); }});
        isEmpty = false;
    }
    // Once the town has every factory, their list would be a bare shelf.
    DragHint->SetActive(!isEmpty);
    AllBuilt->SetActive(isEmpty);
    Open();
}

void UIBuildingsList::OnStarted()
{
    CloseOnClick({ButtonClose});
    GameEvents::BuildingPlacedOnGrid.Add(this, &Self::StepAside);
    // After the others who hear of it, since they call back the default window.
    GameEvents::BuildingRemovedFromGrid.Add(this, [this] {
        _comingBack = DelayedCall::To({this, &UIWindow::Open}, 0);
    });
}

// A building may have been given back only to make way for this one.
void UIBuildingsList::StepAside()
{
    _comingBack.Kill();
    Close();
}

void UIBuildingsList::AddItem(const BuildingDefinition& definition)
{
    const auto item = Instantiate(BuildingButtonTemplate, Container);
    item->SetData(definition);
    SimpleAnimation::Bump(*item);
}

} // namespace grellan
