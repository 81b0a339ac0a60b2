#pragma once

#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class Animator;
class GridTile;
struct BlockerDefinition;

// Takes up the cells under its path-finding obstacle until the player pays to have it cleared for good.
class Blocker : public VostrelBehaviour, public ISelectable {
    CLASS(Blocker, VostrelBehaviour);

public:
    std::string BlockerId;
    // Those that share cells with this one, and keep them when it goes.
    std::vector<Ref<Blocker>> ChildBlockers;
    FIELDS(BlockerId, ChildBlockers);

    bool IsRemoved() const;
    const BlockerDefinition& Definition() const;

    void Select() override;
    bool SelectStartDrag() override { return false; }
    // The caller has taken the cost.
    void Remove();
    // Those it has marked
    const std::vector<Ref<GridTile>>& Tiles() const { return _tiles; }

private:
    void OnAssembled() override;
    void OnLoadingCompleted() override;

    void BlockCells();
    void Vanish();

    mutable const BlockerDefinition* _definition = nullptr;
    Ref<Animator> _animator;
    std::vector<Ref<GridTile>> _tiles;
};

} // namespace grellan
