/*
 * Picks a building site by trying the whole land. FindSite snaps the footprint to each cell in
 * turn, drops places where a tile is taken or missing, and keeps the one with the lowest score
 * from Drawbacks. The score is a distance in tiles plus penalties, so untidy places are still used
 * when tidy ones are too far away.
 */
#include "drive/autoplay/Sites.h"

#include "drive/autoplay/Town.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "ui/hud/navigation/BuildingTemplate.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"
#include "world/grid/GridTile.h"

namespace grellan {

namespace {

constexpr int LandSize = 30;
constexpr Vec3 Farm{24.5f, 0, 6.5f};
constexpr float FarmRadius = 6.5f;
constexpr Vec3 Square{20, 0, 14};
constexpr Vec3 Orchard{14, 0, 4};
// In tiles of distance: how much further to go for a site that is in line, or has a path all round.
constexpr float UntidyPenalty = 12;

bool IsFree(Int3 cell)
{
    const auto tile = App::GridManager().GetGridTile(cell);
    return tile && tile->IsFree();
}

// Beyond the grid counts as unbuilt, so the edge of the land does as well as a path.
bool IsUnbuilt(Int3 cell)
{
    return IsFree(cell) || !App::GridManager().GetGridTile(cell);
}

// The lower the better.
float Drawbacks(const BuildingDefinition& building, Int3 size, Vec3 site)
{
    if (building.Ui == Constants::Field) {
        // In line means a whole number of footprints from Farm on both axes. At size 2, x = 28.5
        // is 4 away and fits; 27.5 is 3 away and costs 12.
        const bool isInLine = RoundToInt(site.x - Farm.x) % size.x == 0 && RoundToInt(site.z - Farm.z) % size.z == 0;
        return glm::distance(site, Farm) + (isInLine ? 0 : UntidyPenalty);
    }
    const bool isTree = building.Ui == Constants::Tree;
    const bool hasPath = std::ranges::all_of(GridHelper::GetBuildingBorderGrids(site, NoRotation, size), IsUnbuilt);
    // Trees are excused the path, but whatever is not a field pays 24 inside the farm. A shop 5
    // tiles from Square without a path scores 17 and loses to a tidy place at 16.
    return glm::distance(site, isTree ? Orchard : Square) + (hasPath || isTree ? 0 : UntidyPenalty) +
           (glm::distance(site, Farm) > FarmRadius ? 0 : 2 * UntidyPenalty);
}

} // namespace

std::optional<Vec3> FindSite(const BuildingDefinition& building)
{
    const Int3 size = TemplateOf(building).GridSize;
    std::optional<Vec3> best;
    float fewest = std::numeric_limits<float>::max();
    for (int cell = 0; cell < LandSize * LandSize; ++cell) {
        // Cell 31 becomes x = 2, z = 2: the remainder runs along x, the quotient along z.
        const Vec3 site =
            GridHelper::SnapBuildingModelToGrid(size, 0, Vec3(1 + cell % LandSize, 0, 1 + cell / LandSize));
        if (!std::ranges::all_of(GridHelper::GetBuildingGrids(site, NoRotation, size), IsFree))
            continue;
        // A tie keeps the site found first.
        if (const float drawbacks = Drawbacks(building, size, site); drawbacks < fewest) {
            fewest = drawbacks;
            best = site;
        }
    }
    return best;
}

} // namespace grellan
