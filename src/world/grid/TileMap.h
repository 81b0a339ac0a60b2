#pragma once

#include "world/grid/GridTile.h"

namespace grellan {

// Lays the tiles of the land from a picture in text: a row for each z and a character for each x, counted from its
// own position. '.' is free land, 'M' milk, 'C' chocolate, 'B' built on for good, and a space no tile at all.
class TileMap : public Component {
    CLASS(TileMap, Component);

public:
    std::vector<std::string> Rows;
    // Templates, taken in turn along both axes.
    std::vector<Ref<GridTile>> Tiles;
    FIELDS(Rows, Tiles);

private:
    void OnCreated() override;
    void LayTile(int x, int z, GridTileState state);
};

} // namespace grellan
