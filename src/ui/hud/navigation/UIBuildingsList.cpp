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

// The first of two levels, where -1 stands for none.
int Sooner(int level, int other)
{
    return level < 0 || (other >= 0 && other < level) ? other : level;
}

std::string Hint(bool canTakeOne, int nextLevel)
{
    if (canTakeOne)
        return "Drag one up into the town";
    return nextLevel < 0 ? UIBuildingItem::LimitReached : fmt::format("The next one unlocks at level {0}", nextLevel);
}

} // namespace

void UIBuildingsList::ShowCategory(const std::string& category)
{
    _filling.Kill();
    TransformExtensions::DestroyChildren(*Container);
    Container->GetComponentInParent<ScrollRect>()->ScrollTo(0);
    Text->SetText(App::Definitions().GetVariableDefinition(category).StringValue);

    _filling = Tween::Sequence(this);
    bool isEmpty = true, canTakeOne = false;
    int nextLevel = -1;
    for (const BuildingDefinition& building : App::Definitions().GetDefinitions().Buildings) {
        if (!IsListed(building, category))
            continue;
        _filling.AppendInterval(SecondsPerItem).AppendCallback({this, [this, &building] { AddItem(building); }});
        isEmpty = false;
        canTakeOne |= UIBuildingItem::CanBeTaken(building);
        nextLevel = Sooner(nextLevel, UIBuildingItem::NextUnlockLevel(building));
    }
    DragHint->SetText(Hint(canTakeOne, nextLevel));
    // Once the town has every factory, their list would be a bare shelf.
    DragHint->Object().SetActive(!isEmpty);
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
