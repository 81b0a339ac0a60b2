#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class VostrelGameSave;
struct MarketResourceDefinition;
struct MarketSave;
struct TimeTask;

// Draws the market's six offers, and draws again whenever their time is up. A `slot` is a position from 0 to 5.
class MarketManager : public AppExtension {
    CLASS(MarketManager, AppExtension);

public:
    DEPENDS_ON(VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // Drawing: only if the time is up; everything anew; into the empty slots.
    void UpdateMarket();
    void SelectMarketItems();
    void SelectOnlyNewItems();
    // Takes the table's slot number, from 1 to 6, and gives 0 when the level has nothing for it.
    int GetRandomItemIdForSlot(int slotNumber) const;
    // Each draw has a task of its own.
    const std::shared_ptr<TimeTask>& GetRefreshTask() const;

    // Whether the player has seen the present draw
    void VisitMarket();
    bool IsVisited() const;

    // Slots: on offer, bought, or neither and so still closed.
    int GetMarketSlotCount() const;
    bool IsSlotUnlocked(int slot) const { return ItemAt(slot) > 0; }
    bool IsSlotClaimed(int slot) const { return ItemAt(slot) < 0; }
    const MarketResourceDefinition& GetMarketResourceDefinitionForSlot(int slot) const;
    int GetUnlockLevelForSlot(int slot) const;

    // Buying. BuySlot trades at once and leaves the slot on offer.
    bool HaveEnoughResourcesForSlot(int slot) const;
    void BuySlot(int slot);
    void MarkSlotClaimed(int slot);

    // The cooldown of the draw that an advertisement pays for
    bool IsRefreshableByAd() const;
    void MarketButtonRefresh();

private:
    void OnLoadingCompleted() { UpdateMarket(); }
    void OnMarketRefreshComplete(double /*time*/) { UpdateMarket(); }
    void OnPlayerLevelUp();
    void FillEmptySlots();
    void ForgetUnknownItems();
    int ItemAt(int slot) const;
    const MarketResourceDefinition& OfferAt(int slot) const;

    MarketSave* _marketData = nullptr;
};

} // namespace grellan
