#pragma once

#include "host/core/Math.h"

#include <vector>

namespace grellan {

class Blocker;
class BuildingBehaviourData;
struct BuildingData;

// The lowest and the highest cell of a footprint on each axis.
struct GridBoundsComponent {
    Int2 BoundsX{0}, BoundsY{0}, BoundsZ{0};
};

// The arithmetic of the grid. A tile is centred on its cell's whole numbers, so a footprint of odd size stands on a
// whole number and one of even size on a half.
class GridHelper {
public:
    using Cells = std::vector<Int3>;

    static constexpr float GridSize = 1;

    // Cells. Fractions are cut off, towards zero.
    static Int3 WorldToGrid(Vec3 worldPosition);
    static std::int64_t GridPositionToHash(Int3 gridPosition);

    // Sizes
    static Int3 GetGridSizeConsideringRotation(Int3 gridSize, float rotationY);
    static Int3 BoundsToGridSize(const Bounds& bounds);
    static GridBoundsComponent GetBounds(Int3 baseGridSize, Vec3 worldPosition, Quat rotation);

    // Footprints, and the ring just outside one
    static Cells GetBuildingGrids(Vec3 position, Quat rotation, Int3 gridSize);
    static Cells GetBuildingGrids(const BuildingData& buildingData);
    static Cells GetBuildingBorderGrids(Vec3 position, Quat rotation, Int3 gridSize);
    static Cells GetBuildingBorderGrids(const BuildingData& buildingData);
    static Cells GetBlockerGrids(const Blocker& blocker, bool withBorder);

    // Where a model must stand, on the cell of a point, to cover exactly its footprint.
    static Vec3 SnapBuildingModelToGrid(Int3 gridSize, float rotationY, Vec3 worldPosition);
    static Vec3 SnapBuildingModelToGrid(const BuildingBehaviourData& buildingBehaviourData, Vec3 worldPosition);
};

} // namespace grellan
