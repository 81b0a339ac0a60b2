#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

enum class GridTileState { Free, Building, Blocker, Field, Tree, Milk, Chocolate };

// One cell of the player's land, and what stands on it.
class GridTile : public VostrelBehaviour {
    CLASS(GridTile, VostrelBehaviour);

public:
    GridTileState State = GridTileState::Free;
    FIELDS(State);

    // Set when it registers.
    Int3 GridPosition{0};
    std::int64_t Hash = 0;

    bool IsFree() const { return State == GridTileState::Free; }

private:
    void OnStarted() override;
};

} // namespace grellan
