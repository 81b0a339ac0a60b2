/*
 * Hires, dresses and relieves minions of their coins by playing the game's own windows through
 * Hands. An errand first reads the game's state and returns false if there is nothing for it to
 * do; otherwise it makes its gestures and lets Achieve wait until that same state shows the
 * result. Nothing is remembered between calls, so the saved game alone decides what comes next.
 */
#include "drive/autoplay/Errands.h"

#include "game/economy/minions/MinionsManager.h"
#include "world/minions/Minion.h"

namespace grellan::Errands {

namespace {

// Both the gate and the proof of success: a purse of 6 is tapped, one of 5 is left, and the deed
// counts once the purse is below 6.
constexpr int CoinsWorthATap = 6;
// To try it on, to buy it, and to confirm a price in gems
constexpr int MostWardrobeTaps = 3;

Price PriceOf(const SkinDefinition& skin)
{
    return {skin.Cost1Id, skin.Cost1Amount};
}

// Worn by anyone at all, not by a particular minion, so DressMinion never buys a skin that
// somebody already has on.
bool IsWorn(const SkinDefinition& skin)
{
    const MinionsManager& manager = App::MinionsManager();
    return std::ranges::any_of(manager.Minions(), [&](const auto& one) { return manager.SkinIsEquiped(*one, skin); });
}

void Dress(Hands& hands, int minionIndex, const SkinDefinition& skin)
{
    hands.Visit(Town::Building(Constants::MinionLair)->Object());
    // Index 2 means two presses of the button. This relies on the window opening at the first
    // minion and paging in the order of Minions().
    for (int page = 0; page < minionIndex; ++page)
        hands.Tap("LairWindow/ButtonNext");
    hands.Tap(skin.ParsedCategory == SkinCategory::Head ? "ButtonAccessories" : "ButtonClothing");
    // The check comes before each tap, so a skin that needs no confirming in gems gets no tap too
    // many.
    for (int tap = 0; tap < MostWardrobeTaps && !IsWorn(skin); ++tap)
        hands.Tap("Wardrobe_" + skin.Id);
    hands.Achieve("skins", [&] { return IsWorn(skin); });
}

} // namespace

bool HireMinion(Hands& hands)
{
    const MinionsManager& manager = App::MinionsManager();
    const auto* next = manager.GetNextMinionUnlockDefinition();
    if (!next || Town::Level() < next->LevelUnlockAt || !Town::CanAfford(Price{next->CostResource, next->CostAmount}))
        return false;
    const int before = Count(manager.Minions());
    hands.TapBubble(Town::Building(Constants::MinionLair)->Object(), "LairBubble");
    hands.Tap("AddMinion/ButtonBuy");
    hands.Achieve("minions hired", [&] { return Count(manager.Minions()) > before; });

    // Read only after the hire has shown up, when back() is the newcomer, and copied so that the
    // old name survives the renaming.
    const std::string name = manager.Minions().back()->Save->Name;
    hands.Tap("ButtonRename");
    hands.Type(" Jr");
    hands.Achieve("minions named", [&] { return manager.Minions().back()->Save->Name != name; });
    return true;
}

// Dresses one minion in one skin per call: the first skin in the table that nobody wears, whose
// category is still empty on some minion, and whose price is held twice over.
bool DressMinion(Hands& hands)
{
    const auto& minions = App::MinionsManager().Minions();
    for (const SkinDefinition& skin : Town::Tables().Skins) {
        const auto bare =
            std::ranges::find_if(minions, [&](const auto& one) { return one->Worn(skin.ParsedCategory).empty(); });
        if (bare == minions.end() || IsWorn(skin) || !Town::CanSplashOut(PriceOf(skin)))
            continue;
        Dress(hands, IndexOf(minions, *bare), skin);
        return true;
    }
    return false;
}

bool EmptyMinionPockets(Hands& hands)
{
    bool wasBusy = false;
    // The coins are compared first because TryVisit is already a gesture, and the very one that
    // empties the purse.
    for (const auto& minion : App::MinionsManager().Minions()) {
        // One that is behind a building keeps its coins until next time.
        if (minion->Save->Coins < CoinsWorthATap || !hands.TryVisit(minion->Object()))
            continue;
        hands.Achieve("minion purses", [&] { return minion->Save->Coins < CoinsWorthATap; });
        wasBusy = true;
    }
    return wasBusy;
}

} // namespace grellan::Errands
