/*
 * Reads the text rows when created and lays one tile for each character that is not a space.
 */
#include "world/grid/TileMap.h"

#include "host/core/Lists.h"
#include "host/scene/Scene.h"
#include "world/grid/GridHelper.h"

namespace grellan {

namespace {

GridTileState StateOf(char mark)
{
    switch (mark) {
    case '.': return GridTileState::Free;
    case 'M': return GridTileState::Milk;
    case 'C': return GridTileState::Chocolate;
    case 'B': return GridTileState::Building;
    default: throw Error("'{}' means nothing in the rows of a TileMap", mark);
    }
}

} // namespace

void TileMap::OnCreated()
{
    if (Tiles.empty())
        throw Error("The TileMap of {} has no Tiles", Object().Path());
    for (int z = 0; z < Count(Rows); ++z) {
        for (int x = 0; x < Count(Rows[z]); ++x) {
            if (Rows[z][x] != ' ')
                LayTile(x, z, StateOf(Rows[z][x]));
        }
    }
}

void TileMap::LayTile(int x, int z, GridTileState state)
{
    const Vec3 position = Object().Position() + Vec3(x, 0, z) * GridHelper::GridSize;
    // Column plus row picks the template: with two templates, x 2 and z 1 give 3 % 2, the second
    // one, so direct neighbours differ. An empty list would mean a remainder by zero, which
    // OnCreated rules out.
    const auto tile = Instantiate(Tiles[(x + z) % Tiles.size()], &Object(), Pose{position});
    const Int3 cell = GridHelper::WorldToGrid(position);
    tile->Object().SetName(fmt::format("Tile_{}_{}", cell.x, cell.z));
    tile->State = state;
}

} // namespace grellan
