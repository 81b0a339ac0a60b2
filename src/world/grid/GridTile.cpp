/*
 * Registers the tile with the grid manager as it starts, and logs an error when its cell is
 * already taken.
 */
#include "world/grid/GridTile.h"

#include "framework/App.h"
#include "framework/Log.h"
#include "host/core/MathFormat.h"
#include "world/grid/GridManager.h"

namespace grellan {

void GridTile::OnStarted()
{
    GridManager& grid = App::GridManager();
    if (grid.RegisterGridTile(*this))
        return;
    // The refused tile has its hash by now, and a refusal means another tile is stored under it.
    const GridTile& other = *grid.GetGridTile(Hash);
    Log::Error(fmt::format("Failed to add GridTile {0}, position: {1} hash: {2}! Maybe there are 2 at the same "
                           "position? Other: {3}, position{4}, hash: {5}",
                           Object().Name(), Object().Position(), GridPosition, other.Object().Name(),
                           other.Object().Position(), other.GridPosition));
}

} // namespace grellan
