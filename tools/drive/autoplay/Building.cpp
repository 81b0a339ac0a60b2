/*
 * Places, unwraps and clears what stands on the town's ground. Build and Decorate pick an
 * affordable row of the building table and hand it to Place, which finds a site, drags the item
 * there from the build menu and confirms. Unwrap claims a finished construction, and ClearLand
 * removes one blocker by payment or with SwingTool, which the felling of trees shares. A deed is
 * tallied once the town's state shows it.
 */
#include "drive/autoplay/Errands.h"

#include "drive/Targets.h"
#include "drive/autoplay/Sites.h"
#include "world/grid/Blocker.h"

namespace grellan::Errands {

namespace {

constexpr int TreesOfAKind = 4;
// For the stumps.
constexpr int AxesKept = 2;

std::string_view TabOf(const BuildingDefinition& building)
{
    if (building.UiList == Constants::CategoryBuilding)
        return "ButtonBuildings";
    return building.UiList == Constants::CategoryEcolab ? "ButtonEcolab" : "ButtonDecoration";
}

bool Place(Hands& hands, const BuildingDefinition& building, const std::string& deed)
{
    const auto site = FindSite(building);
    if (!site)
        return false;
    const int before = Town::CountOf(building.Id);
    hands.LookAt(*site);
    hands.Tap("ButtonBuildMenu");
    hands.Tap(TabOf(building));
    hands.PickUp(hands.Find("BuildList_" + building.Id), Hands::PointOver(*site));
    hands.Settle();
    // The camera may have moved since the pick-up, so the point over the site is worked out again
    // before the drop.
    hands.MoveTo(Hands::PointOver(*site));
    hands.LetGo();
    hands.Tap("PlacementControls/ButtonOk");
    hands.Achieve(deed, [&] { return Town::CountOf(building.Id) > before; });
    return true;
}

bool IsWorthClearing(const Blocker& blocker)
{
    if (blocker.IsRemoved())
        return false;
    // A copy, so the reserve added below leaves the table alone. If a blocker costs 1 of the tool
    // that fells trees and a tree stands, 3 must be in stock.
    Price cost = blocker.Definition().RemoveCost;
    if (cost.Resource == App::Definitions().GetBlockerDefinition(Constants::Tree).RemoveCost.Resource &&
        Town::CountOf(Constants::Tree) > 0)
        cost.Amount += AxesKept;
    return blocker.Definition().IsPrimary() ? Town::CanSplashOut(cost) : Town::Has(cost);
}

} // namespace

void SwingTool(Hands& hands, SceneObject& obstacle)
{
    hands.PickUp(hands.Find("Tool"));
    hands.MoveTo(Targets::PointOf(obstacle).value());
    hands.LetGo();
}

bool Build(Hands& hands)
{
    // Table order decides among affordable rows, and a row without a free site does not hold up
    // the ones after it. Factories and fields have no cap here, whereas each kind of tree stops at
    // four.
    for (const BuildingDefinition& building : Town::Tables().Buildings) {
        if (!Town::MayBuild(building) || !Town::Has(building.Cost))
            continue;
        if (building.UiList == Constants::CategoryBuilding && Place(hands, building, "factories built"))
            return true;
        if (building.Ui == Constants::Field && Place(hands, building, "fields laid"))
            return true;
        if (building.Ui == Constants::Tree && Town::CountOf(building.Id) < TreesOfAKind &&
            Place(hands, building, "trees planted"))
            return true;
    }
    return false;
}

bool Decorate(Hands& hands)
{
    return std::ranges::any_of(Town::Tables().Buildings, [&](const BuildingDefinition& building) {
        return building.UiList == Constants::CategoryDecoration && Town::MayBuild(building) &&
               Town::CountOf(building.Id) == 0 && Town::CanSplashOut(building.Cost) &&
               Place(hands, building, "decorations");
    });
}

bool Unwrap(Hands& hands)
{
    // Runs over a copy, so a change of the live list during the taps cannot invalidate the loop.
    for (const auto& building : std::vector(Town::Saved().Buildings)) {
        const BuildingSave& save = building->BuildingSave;
        if (!building->IsConstructing() || !save.BuildTask->IsReadyToClaim())
            continue;
        const auto wrapped = [] {
            return std::ranges::count_if(Town::Saved().Buildings, &BuildingData::IsConstructing);
        };
        const auto before = wrapped();
        hands.TapBubble(building->BuildingBehaviour->Object(), "ButtonClaimConstruction_" + save.DefId);
        hands.Achieve("presents opened", [&] { return wrapped() < before; });
        return true;
    }
    return false;
}

bool ClearLand(Hands& hands)
{
    for (const auto& blocker : hands.Find("Blockers").GetComponentsInChildren<Blocker>()) {
        if (!IsWorthClearing(*blocker))
            continue;
        const BlockerDefinition& row = blocker->Definition();
        hands.Visit(blocker->Object());
        // Primary blockers are paid for at a button, the others need a tool dragged onto them.
        row.IsPrimary() ? hands.Tap("ButtonRemove") : SwingTool(hands, blocker->Object());
        hands.Achieve(row.IsPrimary() ? "blockers bought off" : "blockers cleared with tools",
                      [&] { return Contains(Town::Saved().RemovedBlockers, row.Id); });
        return true;
    }
    return false;
}

} // namespace grellan::Errands
