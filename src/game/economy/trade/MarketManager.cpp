/*
 * Fills the market's slots with random rows of its table and replaces them when a timed task runs
 * out. The draw, its task and the visited mark all live in the save, which `_marketData` points
 * to, so Initialize must run before anything else here. One number per slot carries its whole
 * state: positive on offer, negative bought, 0 empty. Loading, a task's end and a level-up all
 * lead to UpdateMarket, which leaves a running draw alone.
 */
#include "game/economy/trade/MarketManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/random/ListExtensions.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/SaveData.h"

namespace grellan {

namespace {

// In seconds, so one hour.
constexpr float AdRefreshCooldown = 3600;

// A task that was never started counts as not running.
bool IsRunning(const std::shared_ptr<TimeTask>& task)
{
    return task && task->Running();
}

// A draw that is over as soon as it starts would start the next one at once, for ever.
float RefreshPeriod()
{
    const float period = App::Definitions().GetVariableDefinition(Constants::MarketRefresh).FloatValue;
    // Written as a negation so that a value that is not a number is refused too.
    if (!(period > 0))
        throw Error("The variable {} must be a number of seconds above 0, not {}", Constants::MarketRefresh, period);
    return period;
}

DefinitionsData& Tables()
{
    return App::Definitions().GetDefinitions();
}

} // namespace

void MarketManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _marketData = &App::CurrentSaveData().MarketSave;
    // Called only for its check, so that a bad period stops the start-up and not a later draw.
    RefreshPeriod();
    ForgetUnknownItems();
    GameEvents::PlayerLevelUp.Add(this, &MarketManager::OnPlayerLevelUp);
    GameEvents::LoadingCompleted.Add(this, &MarketManager::OnLoadingCompleted);
    // A draw still running from the last session needs its handler attached again. One that has
    // run out is replaced once loading completes.
    if (IsRunning(GetRefreshTask()))
        GetRefreshTask()->OnComplete.Add(this, &MarketManager::OnMarketRefreshComplete);
    onComplete();
}

void MarketManager::UpdateMarket()
{
    if (!IsRunning(GetRefreshTask()))
        SelectMarketItems();
}

void MarketManager::SelectMarketItems()
{
    // An earlier task may still be running when a new draw is forced. When it ends, UpdateMarket
    // finds this newer one running and does nothing.
    _marketData->MarketRefresh = App::Time().StartTask(RefreshPeriod());
    _marketData->MarketRefresh->OnComplete.Add(this, &MarketManager::OnMarketRefreshComplete);
    _marketData->MarketVisitedAfterRefresh = false;
    // FillEmptySlots touches only slots at 0, so bought and offered ones have to be cleared first.
    // The event comes last, when the new offers are in place.
    _marketData->Items = {};
    FillEmptySlots();
    GameEvents::MarketRefresh();
}

// While the draw is running, offers and bought slots stay as they are and only slots at 0 are
// tried again.
void MarketManager::SelectOnlyNewItems()
{
    UpdateMarket();
    FillEmptySlots();
}

int MarketManager::GetRandomItemIdForSlot(int slotNumber) const
{
    Tables().ParseMarketSlots();
    const auto& slots = Tables().MarketSlots();
    const auto rows = slots.find(slotNumber);
    return rows == slots.end() || rows->second.empty() ? 0 : ListExtensions::Random(rows->second)->Id;
}

const std::shared_ptr<TimeTask>& MarketManager::GetRefreshTask() const
{
    return _marketData->MarketRefresh;
}

void MarketManager::VisitMarket()
{
    _marketData->MarketVisitedAfterRefresh = true;
    GameEvents::MarketVisit();
}

bool MarketManager::IsVisited() const
{
    return _marketData->MarketVisitedAfterRefresh;
}

int MarketManager::GetMarketSlotCount() const
{
    return Count(_marketData->Items);
}

const MarketResourceDefinition& MarketManager::GetMarketResourceDefinitionForSlot(int slot) const
{
    // The sign is dropped so that a bought slot still finds its row.
    return Tables().MarketResource(std::abs(ItemAt(slot)));
}

// Takes the lowest starting level among the slot's rows. The table counts from 1: for slot 2 it
// looks at rows marked 3, and if those start at levels 8 and 5 the answer is 5.
int MarketManager::GetUnlockLevelForSlot(int slot) const
{
    std::optional<int> lowest;
    for (const MarketResourceDefinition& row : Tables().MarketResources) {
        if (row.Slot == slot + 1)
            lowest = std::min(lowest.value_or(row.LevelFrom), row.LevelFrom);
    }
    if (!lowest)
        throw Error("The table Market has no row for slot {}", slot + 1);
    return *lowest;
}

bool MarketManager::HaveEnoughResourcesForSlot(int slot) const
{
    return App::Resources().HasPriceAmount(OfferAt(slot).Cost());
}

// Goes straight to paying, so HaveEnoughResourcesForSlot should be asked first. MarkSlotClaimed
// has to follow, or the slot can be bought again.
void MarketManager::BuySlot(int slot)
{
    const MarketResourceDefinition& offer = OfferAt(slot);
    App::Resources().PriceRemove(offer.Cost(), Constants::Market, slot, "market_buy_slot");
    App::Resources().PriceAdd(offer.Goods(), false);
}

// Turns 17 into -17. The condition keeps a second call from turning it back, and also passes over
// empty slots and positions out of range.
void MarketManager::MarkSlotClaimed(int slot)
{
    if (IsSlotUnlocked(slot))
        _marketData->Items[slot] *= -1;
}

bool MarketManager::IsRefreshableByAd() const
{
    return !IsRunning(_marketData->MarketButtonRefresh);
}

// Starts the cooldown only; the draw itself is SelectMarketItems.
void MarketManager::MarketButtonRefresh()
{
    _marketData->MarketButtonRefresh = App::Time().StartTask(AdRefreshCooldown);
}

void MarketManager::OnPlayerLevelUp()
{
    // The rows on offer depend on the level, so they are sorted out again before the empty slots
    // are filled.
    Tables().ParseMarketSlots();
    SelectOnlyNewItems();
}

void MarketManager::FillEmptySlots()
{
    for (int slot = 0; slot < GetMarketSlotCount(); ++slot) {
        if (ItemAt(slot) == 0)
            _marketData->Items[slot] = GetRandomItemIdForSlot(slot + 1);
    }
}

// A slot holds a row of the market: its id while on offer, negated once bought. Any other number comes from a damaged
// file, and the slot stays empty until the next draw.
void MarketManager::ForgetUnknownItems()
{
    for (int& item : _marketData->Items) {
        const auto named = [&](const MarketResourceDefinition& row) {
            // Widened first, because the lowest int has no positive counterpart in an int and a
            // damaged file may hold it.
            return std::abs(std::int64_t{row.Id}) == std::abs(std::int64_t{item});
        };
        if (item != 0 && std::ranges::none_of(Tables().MarketResources, named)) {
            Log::Warning(fmt::format("The market's draw names no row {}, and its slot stays empty", item));
            item = 0;
        }
    }
}

// A position out of range reads as 0, so it looks like a closed slot and is neither on offer nor
// bought.
int MarketManager::ItemAt(int slot) const
{
    return HasIndex(_marketData->Items, slot) ? _marketData->Items[slot] : 0;
}

const MarketResourceDefinition& MarketManager::OfferAt(int slot) const
{
    return Tables().MarketResource(ItemAt(slot));
}

MarketManager& App::MarketManager()
{
    return Get<grellan::MarketManager>();
}

} // namespace grellan
