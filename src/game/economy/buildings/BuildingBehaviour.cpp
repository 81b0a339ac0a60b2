/*
 * Runs one building in the scene on top of its saved record, moving products from queue to
 * production slot to shelf and on to the player. SetData must come first, since the other methods
 * read the record that it links. A finished slot fills the shelf and pulls the next product from
 * the queue; when a full shelf has held the queue up, taking goods off it does the same. Automatic
 * buildings order for themselves until their production limit reaches 0. Trees show these steps
 * through animation triggers, while other buildings have their animator switched on and off.
 */
#include "game/economy/buildings/BuildingBehaviour.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "host/animation/Animator.h"
#include "host/core/Lists.h"
#include "host/physics/Collider.h"
#include "host/tween/Tween.h"
#include "world/grid/GridManager.h"

namespace grellan {

namespace {

constexpr const char* TreeRipe = "Ripe";
constexpr const char* TreeHarvestGrow = "Harvest Grow";
constexpr const char* TreeHarvestDead = "Harvest Dead";
constexpr const char* TreeRemove = "Remove";
constexpr const char* TreeGrowIdle = "GrowIdle";
constexpr const char* TreeDeadIdle = "DeadIdle";
constexpr const char* TreeRipeIdle = "RipeIdle";
// PlayAnimationTrigger clears the names in this list before it sets one, so a trigger left out of
// it could stay set beside the next.
constexpr const char* AllTriggers[] = {TreeRipe,     TreeHarvestGrow, TreeHarvestDead, TreeRemove,
                                       TreeGrowIdle, TreeDeadIdle,    TreeRipeIdle};

constexpr float RemoveAnimationSeconds = 5;

// What a claim pays out: a product with ProductAmount 2 and XpValue 5 gives 2 of itself and 5 Xp.
PriceList YieldOf(const ProductDefinition& product)
{
    return std::vector<Price>{{product.ProductId, product.ProductAmount}, {Constants::Xp, product.XpValue}};
}

bool HoldsInputsOf(const ProductDefinition& product)
{
    return App::Resources().HasPriceListAmount(product.InputPriceList);
}

std::shared_ptr<ProductSave> NewProduct(const std::string& productId)
{
    return std::make_shared<ProductSave>(ProductSave{productId});
}

// Copies before the erase, which may drop the last pointer to the product. The index must be
// valid; the callers check it.
ProductSave TakeOut(std::vector<std::shared_ptr<ProductSave>>& products, int index)
{
    const ProductSave taken = *products[index];
    products.erase(products.begin() + index);
    return taken;
}

} // namespace

void BuildingBehaviour::SetData(std::shared_ptr<grellan::BuildingData> buildingData)
{
    BuildingData = std::move(buildingData);
    BuildingData->BuildingBehaviour = this;
    Object().SetPosition(Save().Position);
    Object().SetRotation(Save().Rotation);

    const auto model = GetComponent<BuildingBehaviourData>();
    model->IsNewBuilding = false;
    BuildingData->GridSize = model->GridSize;

    _animator = GetComponentInChildren<Animator>();
    if (_animator)
        _animator->SetEnabled(IsTree());

    ResumeProduction();
    ResumeConstruction();
    // Comes last because ContinueProduction has just set a harvest trigger, which this replaces
    // with a resting state: ripe if goods are waiting, then dead if exhausted, otherwise growing.
    PlayAnimationTrigger(HaveProductInShelf() ? TreeRipeIdle : IsExhausted() ? TreeDeadIdle : TreeGrowIdle);
}

void BuildingBehaviour::ResumeProduction()
{
    for (const auto& slot : Save().Production) {
        // Listening starts before ReinitProduction, so that a completion raised while the slot is
        // taken up again still reaches the shelf.
        slot->OnProductionComplete.Add(this, &Self::OnProductionComplete);
        if (!slot->Empty)
            slot->ReinitProduction();
    }
    // A busy one orders its next product on completion; ordering it now could outlast the limit.
    if (!BuildingData->IsProducing())
        AddProductAutomatic();
    ContinueProduction();
}

void BuildingBehaviour::ResumeConstruction()
{
    if (!BuildingData->IsConstructing())
        return;
    GameEvents::ShowPresentOverBuilding(this);
    Save().BuildTask->OnComplete.Add(this, &Self::OnBuildingComplete);
    // A task that had completed before the handler was added is finished by hand.
    if (Save().BuildTask->Completed)
        OnBuildingComplete();
}

void BuildingBehaviour::OnBuildingComplete()
{
    ShowBuilding();
    GameEvents::BuildingConstructionFinished(BuildingData);
}

bool BuildingBehaviour::IsTree() const
{
    return Definition().Ui == Constants::Tree;
}

bool BuildingBehaviour::IsField() const
{
    return Definition().Ui == Constants::Field;
}

bool BuildingBehaviour::HaveFreeShelfSlot() const
{
    return Count(Save().Shelf) < Definition().ShelfSlots;
}

bool BuildingBehaviour::AddProduct(const ProductDefinition& definition)
{
    // The check for a building without slots also guards the front() below.
    if (Save().Production.empty() || BuildingData->UsedSlotsCount() >= BuildingData->SlotsCount())
        return false;
    if (BuildingData->IsProducing())
        return AddToQueueSlot(definition);
    return AddToProductionSlot(*Save().Production.front(), definition);
}

bool BuildingBehaviour::AddToQueueSlot(const ProductDefinition& product)
{
    if (Count(Save().Queue) >= Definition().QueueSlots || !HoldsInputsOf(product))
        return false;
    // A free slot takes the product at once, and otherwise it waits in the queue. With QueueSlots
    // 3, an order is refused once three are waiting.
    if (const auto slot = Save().GetFirstFreeProductionSave())
        slot->StartProduction({product.ProductId});
    else
        Save().Queue.push_back(NewProduct(product.ProductId));
    OnUpdatedProduction();
    return true;
}

bool BuildingBehaviour::AddToProductionSlot(Production& production, const ProductDefinition& product)
{
    if (!production.Empty || !HaveFreeShelfSlot())
        return false;
    // Asked last, so the player hears of missing material only when the slot and the shelf would
    // have taken the product.
    if (!HoldsInputsOf(product)) {
        GameEvents::MaterialMissing();
        return false;
    }
    production.StartProduction({product.ProductId});
    OnUpdatedProduction();
    return true;
}

void BuildingBehaviour::OnProductionComplete(Production& production, double time)
{
    Save().Shelf.push_back(NewProduct(production.Product.ProductId));
    // A limit of 0 means exhausted, and a negative one is never counted down, so it never runs
    // out. The count drops before AddProductAutomatic looks at it: with 1 left it becomes 0, and
    // no further product is ordered.
    if (Save().ProductionLimitLeft > 0)
        --Save().ProductionLimitLeft;
    AddProductAutomatic();
    // Passing the time on lets the next product start when this one ended, not when the end was
    // noticed. With a full shelf it stays in the queue until HandOver makes room.
    ContinueProduction(production, time);
    OnUpdatedProduction();
    PlayAnimationTrigger(TreeRipe);
}

// Orders only into an empty queue, so it never adds a second product while one is waiting, even if
// a full shelf holds that one up.
void BuildingBehaviour::AddProductAutomatic()
{
    if (!Definition().AutomaticProduction || !Save().Queue.empty() || IsExhausted())
        return;
    if (const auto* product = App::Definitions().GetAutomaticOutputForBuilding(Definition()))
        Save().Queue.push_back(NewProduct(product->ProductId));
}

void BuildingBehaviour::ContinueProduction()
{
    PlayAnimationTrigger(IsExhausted() ? TreeHarvestDead : TreeHarvestGrow);
    if (const auto slot = Save().GetFirstFreeProductionSave())
        ContinueProduction(*slot, std::nullopt);
}

void BuildingBehaviour::ContinueProduction(Production& production, std::optional<double> time)
{
    if (Save().Queue.empty() || !HaveFreeShelfSlot())
        return;
    const ProductSave next = TakeOut(Save().Queue, 0);
    if (time)
        production.StartProduction(next, DateTime::FromOleDate(*time));
    else
        production.StartProduction(next);
}

void BuildingBehaviour::ClaimShelfProduct(const std::shared_ptr<ProductSave>& product, Vec3 position)
{
    // Looks for this very record, not another of the same product, so a second claim of one
    // already handed over ends here.
    const int index = IndexOf(Save().Shelf, product);
    if (index < 0)
        return Log::Error("Claiming product not in shelf, Truna!");
    HandOver(index, {.WorldPosition = position});
}

void BuildingBehaviour::ClaimShelfProduct(const Ref<VostrelUIBehaviour>& ui, int index)
{
    if (!HasIndex(Save().Shelf, index))
        return Log::Error("Claiming product not in shelf!");
    HandOver(index, {.FromUI = ui});
}

// Making room on the shelf also restarts a queue that it had stalled.
void BuildingBehaviour::HandOver(int shelfIndex, EventResourceClaimed claim)
{
    // The product leaves the shelf first, so that ContinueProduction can use the free place and
    // listeners to the claim find the shelf already updated.
    claim.PriceList = YieldOf(TakeOut(Save().Shelf, shelfIndex).ProductDefinition());
    ContinueProduction();
    OnUpdatedProduction();
    GameEvents::ResourceClaimed(MakeClaim(std::move(claim)));
}

void BuildingBehaviour::RemoveQueueProduct(const Ref<VostrelUIBehaviour>& ui, int index)
{
    if (!HasIndex(Save().Queue, index))
        return Log::Error("Removing product not in queue!");
    const ProductDefinition& product = TakeOut(Save().Queue, index).ProductDefinition();
    OnUpdatedProduction();
    // In full, even if the storage has filled up since.
    GameEvents::ResourceClaimed(
        MakeClaim({.PriceList = product.InputPriceList, .FromUI = ui, .OverrideStorageLimit = true}));
}

const BuildingUpgradeDefinition* BuildingBehaviour::GetBuildingUpgradeDefinition() const
{
    return App::Definitions().GetBuildingUpgradeDefinition(Save().DefId, Save().Level);
}

void BuildingBehaviour::UpgradeBuildingLevel()
{
    // With rows for levels 0 and 1, a building climbs to 2 and then stays there.
    if (!GetBuildingUpgradeDefinition())
        return;
    ++Save().Level;
    GameEvents::BuildingUpgraded(BuildingData);
}

void BuildingBehaviour::Select()
{
    SimpleAnimation::Bump(*this);
    if (App::PlayerUnlockBehaviour().IsFeatureUnlocked(Save().DefId))
        GameEvents::BuildingSelected(this);
    else
        GameEvents::LockedFeatureClicked(Save().DefId, Object().Position());
}

bool BuildingBehaviour::SelectStartDrag()
{
    if (Save().DefId == Constants::BucketStand)
        return false;
    SimpleAnimation::Bump(*this);
    // From the saved place, since this may be a second grip on a move that is not confirmed yet.
    GetComponent<BuildingBehaviourData>()->StartMove(Save().Position);
    return true;
}

void BuildingBehaviour::Remove()
{
    // What is left to see is no longer there to be tapped or moved.
    for (const auto& collider : Object().GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    PlayAnimationTrigger(TreeRemove);
    // An object with an animator stays for RemoveAnimationSeconds, so that a tree's removal can be
    // seen, while BuildingDestroyed below takes the record out of the town at once.
    if (_animator)
        Tween::After(RemoveAnimationSeconds, {&Object(), &SceneObject::Destroy});
    else
        Object().Destroy();
    GameEvents::BuildingDestroyed(BuildingData);
    App::GridManager().RefreshPathfinding();
}

void BuildingBehaviour::Tick()
{
    if (!_animator || IsTree())
        return;
    const bool running = !std::ranges::all_of(Save().Production, &Production::Empty);
    // exchange stores the new state and returns the old one, so the animator is switched only on a
    // change. The state begins as false, which matches the animator that SetData left disabled.
    if (running != std::exchange(_animationRunning, running))
        _animator->SetEnabled(running);
}

// Only trees have states to go to.
void BuildingBehaviour::PlayAnimationTrigger(const char* trigger)
{
    if (!_animator || !IsTree())
        return;
    for (const char* other : AllTriggers)
        _animator->ResetTrigger(other);
    _animator->SetTrigger(trigger);
}

void BuildingBehaviour::SetChildrenActive(bool active)
{
    for (const auto& child : Object().Children())
        child->SetActive(active);
}

} // namespace grellan
