/*
 * Harvests and sows fields in sweeps and looks after the trees. Both field errands select finished
 * fields by their state and let Sweep drag the tool over those in reach, so fields beyond that are
 * left to a later helping. Trees are picked by the tap of the visit itself, and felled once they
 * are spent.
 */
#include "drive/autoplay/Errands.h"

#include "game/economy/Storage.h"
#include "host/platform/Screen.h"
#include "host/widgets/Widgets.h"

namespace grellan::Errands {

namespace {

// Nearer to the screen's edge, the camera would pan.
constexpr float EdgeShare = 0.15f;
// More than that keeps better on the tree.
constexpr int FruitInStock = 6;

Town::Buildings FieldsThat(bool (*test)(const BuildingBehaviour&))
{
    Town::Buildings fields = Town::Finished(Constants::Field);
    std::erase_if(fields, [&](const auto& field) { return !test(*field); });
    return fields;
}

bool IsRipe(const BuildingBehaviour& field)
{
    return field.HaveProductInShelf();
}

bool IsBare(const BuildingBehaviour& field)
{
    return field.BuildingData->UsedSlotsCount() == 0;
}

// Over as many of the fields as are within reach, up to a number. It gives how many that were.
int Sweep(Hands& hands, std::string_view tool, const Town::Buildings& fields, int most)
{
    hands.Visit(fields.front()->Object());
    const Vec2 screen = Screen::Size();
    // On a screen of 1000 by 2000 this runs from (150, 300) to (850, 1700).
    const Rect reach{screen * EdgeShare, screen * (1 - EdgeShare)};
    std::vector<Vec2> points;
    for (const auto& field : fields) {
        const Vec2 point = Hands::PointOver(field->Object().Position());
        // The cap is the free storage for a harvest and the number of like crops for sowing.
        if (Count(points) < most && reach.Contains(point) && !Widgets::IsOverUI(point))
            points.push_back(point);
    }
    hands.PickUp(hands.Find(tool), Hands::PointOver(fields.front()->Object().Position()));
    for (const Vec2 point : points)
        hands.MoveTo(point);
    hands.LetGo();
    return Count(points);
}

bool IsSpent(const BuildingBehaviour& tree)
{
    return tree.Save().ProductionLimitLeft == 0 && IsBare(tree);
}

} // namespace

bool HarvestFields(Hands& hands)
{
    const auto ripe = FieldsThat(IsRipe);
    if (ripe.empty() || !Town::HasRoomFor(1))
        return false;
    const int cut = Sweep(hands, "Sickle", ripe, Storage::FreeSpace());
    // The first field stands for the sweep: once it is no longer ripe, all the fields passed over
    // are tallied.
    hands.Achieve(
        "crops harvested", [&] { return !IsRipe(*ripe.front()); }, cut);
    return true;
}

bool SowFields(Hands& hands)
{
    const auto bare = FieldsThat(IsBare);
    auto crops = bare.empty() ? std::vector<const ProductDefinition*>() : Plan().WorkFor(Constants::Field);
    if (crops.empty())
        return false;
    crops.resize(std::min(crops.size(), bare.size()));
    // One sweep sows one crop, and the others wait for the next helping. With work for A, B, A and
    // three bare fields this gives 2, so A is swept over two of them.
    const auto alike = static_cast<int>(std::ranges::count(crops, crops.front()));
    const int sown = Sweep(hands, "ProductButton_" + crops.front()->ProductId, bare, alike);
    hands.Achieve(
        "crops sown", [&] { return !IsBare(*bare.front()); }, sown);
    return true;
}

bool TendTree(Hands& hands)
{
    const Plan plan;
    for (const auto& tree : Town::Finished(Constants::Tree)) {
        if (IsRipe(*tree)) {
            const ProductDefinition& fruit = tree->Save().Shelf.front()->ProductDefinition();
            // Fruit beyond the stock limit stays on the tree, and the loop goes on to the next
            // one.
            if (!Town::HasRoomFor(fruit.ProductAmount) || plan.Unordered(fruit.ProductId) >= FruitInStock)
                continue;
            const int before = Town::Held(fruit.ProductId);
            hands.Visit(tree->Object());
            hands.Achieve("trees picked", [&] { return Town::Held(fruit.ProductId) > before; });
            return true;
        }
        if (IsSpent(*tree) && Town::Has(App::Definitions().GetBlockerDefinition(Constants::Tree).RemoveCost)) {
            hands.Visit(tree->Object());
            SwingTool(hands, tree->Object());
            // The reference turns empty when the felled tree is destroyed.
            hands.Achieve("trees felled", [&] { return !tree; });
            return true;
        }
    }
    return false;
}

} // namespace grellan::Errands
