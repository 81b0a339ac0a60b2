/*
 * Turns world positions, rotations and sizes into grid cells, and positions into snapped ones. A
 * building's cells come from FootprintOf, which turns the size by the yaw and finds the lowest
 * corner, and from Area, which lists the cells; the border is the widened area without the
 * footprint. Blockers take similar steps from their obstacle's size. Cells sit centred on whole
 * coordinates, so an odd side is centred on a cell and an even one halfway between two.
 */
#include "world/grid/GridHelper.h"

#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/save/records/BuildingData.h"
#include "host/navigation/NavObstacle.h"
#include "world/grid/Blocker.h"

namespace grellan {

namespace {

// x has to stay within 0 to 9999 for keys to be unique: x 7 and z 3 give 30007. The 64-bit type
// keeps large rows from overflowing.
constexpr std::int64_t KeysPerRow = 10000;
constexpr float FootprintYawTolerance = 1;
constexpr float SnapYawTolerance = 0.1f;
// These keep a position or a size that is a little off from reaching into the next cell.
constexpr float PositionSlack = 0.1f;
constexpr float CutOutSlack = 0.2f;
// Past this a float no longer tells one cell from the next. A position further out is off the grid in any case, and
// is held here so that a cell plus a size cannot overflow.
constexpr float FarthestCell = 1 << 24;

float Near(float coordinate)
{
    return std::clamp(coordinate, -FarthestCell, FarthestCell);
}

Int3 Turned(Int3 size, float yaw, float tolerance)
{
    // The yaw is expected within 0 to 360, so -90 does not count as 270. A size of 2 by 3 becomes
    // 3 by 2 at 90 degrees.
    const bool sideways = std::abs(yaw - 90) < tolerance || std::abs(yaw - 270) < tolerance;
    return sideways ? Int3(size.z, size.y, size.x) : size;
}

int IsEven(int size)
{
    return size % 2 == 0 ? 1 : 0;
}

// A rectangle of cells.
struct Area {
    Int3 first, size;

    Area Widened(int by) const { return {first - Int3(by, 0, by), size + Int3(by, 0, by) * 2}; }

    bool Contains(Int3 cell) const
    {
        const Int3 offset = cell - first;
        return offset.x >= 0 && offset.x < size.x && offset.z >= 0 && offset.z < size.z;
    }

    GridHelper::Cells Cells() const
    {
        GridHelper::Cells cells;
        for (int x = 0; x < size.x; ++x) {
            for (int z = 0; z < size.z; ++z)
                cells.push_back(first + Int3(x, 0, z));
        }
        return cells;
    }
};

Area FootprintOf(Vec3 position, Quat rotation, Int3 gridSize)
{
    const Int3 size = GridHelper::GetGridSizeConsideringRotation(gridSize, ToEuler(rotation).y);
    // Rounded up, this is the first cell of the footprint. A side of 3 centred on 5 gives 3.4, so
    // cells 4 to 6; a side of 2 centred on 5.5 gives 4.4, so 5 and 6.
    const Vec3 corner = position - Vec3(size) * 0.5f - PositionSlack;
    return {{CeilToInt(Near(corner.x)), 0, CeilToInt(Near(corner.z))}, size};
}

} // namespace

Int3 GridHelper::WorldToGrid(Vec3 worldPosition)
{
    return {Saturate(Near(worldPosition.x)), Saturate(Near(worldPosition.y)), Saturate(Near(worldPosition.z))};
}

std::int64_t GridHelper::GridPositionToHash(Int3 gridPosition)
{
    return gridPosition.z * KeysPerRow + gridPosition.x;
}

Int3 GridHelper::GetGridSizeConsideringRotation(Int3 gridSize, float rotationY)
{
    return Turned(gridSize, rotationY, FootprintYawTolerance);
}

Int3 GridHelper::BoundsToGridSize(const Bounds& bounds)
{
    // Each side is at least 1, so flat or empty bounds still take up a cell.
    return glm::max(WorldToGrid(bounds.Size() + 0.5f) + Int3(0, 1, 0), 1);
}

GridBoundsComponent GridHelper::GetBounds(Int3 baseGridSize, Vec3 worldPosition, Quat rotation)
{
    const Int3 cell = WorldToGrid(worldPosition);
    const Int3 size = GetGridSizeConsideringRotation(baseGridSize, ToEuler(rotation).y);
    const auto around = [](int middle, int cells) {
        // Both ends are included. Around 5, 3 cells give 4 to 6 and 2 cells give 5 to 6, as in the
        // footprint of a snapped building.
        return Int2(middle - cells / 2 + IsEven(cells), middle + cells / 2);
    };
    return {around(cell.x, size.x), {cell.y, cell.y + baseGridSize.y}, around(cell.z, size.z)};
}

GridHelper::Cells GridHelper::GetBuildingGrids(Vec3 position, Quat rotation, Int3 gridSize)
{
    return FootprintOf(position, rotation, gridSize).Cells();
}

GridHelper::Cells GridHelper::GetBuildingGrids(const BuildingData& buildingData)
{
    const BuildingSave& save = buildingData.BuildingSave;
    return GetBuildingGrids(save.Position, save.Rotation, buildingData.GridSize);
}

GridHelper::Cells GridHelper::GetBuildingBorderGrids(Vec3 position, Quat rotation, Int3 gridSize)
{
    const Area footprint = FootprintOf(position, rotation, gridSize);
    Cells ring = footprint.Widened(1).Cells();
    // Widened by 1, a 2 by 3 footprint becomes 4 by 5: 20 cells less 6 leave 14, corners included.
    std::erase_if(ring, [&](Int3 cell) { return footprint.Contains(cell); });
    return ring;
}

GridHelper::Cells GridHelper::GetBuildingBorderGrids(const BuildingData& buildingData)
{
    const BuildingSave& save = buildingData.BuildingSave;
    return GetBuildingBorderGrids(save.Position, save.Rotation, buildingData.GridSize);
}

GridHelper::Cells GridHelper::GetBlockerGrids(const Blocker& blocker, bool withBorder)
{
    const SceneObject& object = blocker.Object();
    // The obstacle must be on the blocker's own object. A side of 2.1 shrinks to 1.9 and rounds up
    // to 2 cells, not 3.
    const Vec2 cutOut = object.GetComponent<NavObstacle>()->Size - CutOutSlack;
    const Int3 size =
        GetGridSizeConsideringRotation({CeilToInt(cutOut.x), 0, CeilToInt(cutOut.y)}, object.EulerAngles().y);
    // The centre of the first cell, plus the slack: a side of 3 around 5 starts at 4.1.
    const Vec3 corner = object.Position() - Vec3(size) * 0.5f + Vec3(1, 0, 1) * (0.5f + PositionSlack);

    Cells cells = Area{{0, 0, 0}, size}.Widened(withBorder ? 1 : 0).Cells();
    for (Int3& cell : cells)
        cell = WorldToGrid(corner + Vec3(cell));
    return cells;
}

Vec3 GridHelper::SnapBuildingModelToGrid(Int3 gridSize, float rotationY, Vec3 worldPosition)
{
    const Int3 size = Turned(gridSize, rotationY, SnapYawTolerance);
    // An even side gets half a cell: 2 cells at 5 sit at 5.5 and cover 5 and 6.
    return Vec3(WorldToGrid(worldPosition)) + Vec3(IsEven(size.x), 0, IsEven(size.z)) * 0.5f;
}

Vec3 GridHelper::SnapBuildingModelToGrid(const BuildingBehaviourData& buildingBehaviourData, Vec3 worldPosition)
{
    const float yaw = buildingBehaviourData.Object().EulerAngles().y;
    return SnapBuildingModelToGrid(buildingBehaviourData.GridSize, yaw, worldPosition);
}

} // namespace grellan
