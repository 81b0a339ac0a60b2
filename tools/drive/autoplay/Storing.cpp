/*
 * Keeps the storage usable, by upgrading it when the cost is in hand and by throwing goods away
 * when it is nearly full. What to throw away comes from a fresh Plan, so goods that orders or
 * stock still need go last.
 */
#include "drive/autoplay/Errands.h"

#include "game/economy/ResourcesManager.h"

namespace grellan::Errands {

namespace {

// A bucket or a tree gives three at once.
constexpr int LeastRoom = 3;
// More than LeastRoom, so that one clearing lasts a while and the next few goods do not set it off
// again.
constexpr int RoomToMake = 8;

// What nothing needs goes first, then what no order needs; of those, whatever is cheap and plentiful.
std::string LeastMissed()
{
    const Plan plan;
    std::string worst;
    std::tuple<bool, bool, float> worstRank{};
    for (const auto& [id, amount] : App::Resources().GetResources()) {
        if (amount == 0 || !App::Definitions().GetResourceDefinition(id).Storage)
            continue;
        // 20 held at a coin value of 4 make 5, and 6 held at 2 make 3, so the first goes. This
        // settles only ties between the two flags, which the tuple compares before it.
        const float glut = static_cast<float>(amount) / static_cast<float>(Town::Recipe(id).CoinValue);
        if (const std::tuple rank{plan.Surplus(id) > 0, plan.Unordered(id) > 0, glut}; rank > worstRank) {
            worstRank = rank;
            worst = id;
        }
    }
    return worst;
}

} // namespace

bool EnlargeStorage(Hands& hands)
{
    const auto storage = Town::Building(Constants::Storage);
    const auto* next = Town::NextUpgrade(*storage);
    // Has ignores what is being saved for a building, so an upgrade may spend it.
    if (!next || !Town::Has(next->Cost))
        return false;
    hands.Visit(storage->Object());
    hands.Tap("ButtonEnlarge");
    hands.Tap("StorageUpgrade/ButtonUpgrade");
    hands.Achieve("storage upgrades", [&] { return storage->Save().Level == next->Level; });
    return true;
}

bool MakeRoom(Hands& hands)
{
    if (Town::HasRoomFor(LeastRoom))
        return false;
    hands.Visit(Town::Building(Constants::Storage)->Object());
    const std::string good = LeastMissed();
    hands.Tap("Stored_" + good);
    do {
        const int before = Town::Held(good);
        hands.Tap("ButtonDiscard");
        // Goes on only while the same good, the one selected on screen, is still the least missed.
        // If another takes its place, the errand ends even with less than RoomToMake free.
        hands.Achieve("goods thrown away", [&] { return Town::Held(good) < before; });
    } while (!Town::HasRoomFor(RoomToMake) && LeastMissed() == good);
    return true;
}

} // namespace grellan::Errands
