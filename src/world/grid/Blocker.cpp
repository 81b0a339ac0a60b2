/*
 * Claims grid tiles for an obstacle and gives them back when it is removed. Loading decides which:
 * a blocker whose id is in the save is destroyed, and any other marks its cells. Remove frees the
 * tiles, records the id and lets the object vanish, with path-finding refreshed last.
 */
#include "world/grid/Blocker.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/save/SaveData.h"
#include "host/animation/Animator.h"
#include "host/core/Lists.h"
#include "host/physics/Collider.h"
#include "world/grid/GridHelper.h"
#include "world/grid/GridManager.h"

namespace grellan {

namespace {

constexpr const char* ClickTrigger = "Click";
constexpr const char* RemoveTrigger = "Remove";

} // namespace

bool Blocker::IsRemoved() const
{
    return Contains(App::CurrentSaveData().RemovedBlockers, BlockerId);
}

const BlockerDefinition& Blocker::Definition() const
{
    if (!_definition)
        _definition = &App::Definitions().GetBlockerDefinition(BlockerId);
    return *_definition;
}

void Blocker::OnAssembled()
{
    _animator = GetComponentInChildren<Animator>(Include::Inactive);
}

void Blocker::OnLoadingCompleted()
{
    if (!IsRemoved())
        return BlockCells();
    Object().Destroy();
    App::GridManager().RefreshPathfinding();
}

void Blocker::Select()
{
    GameEvents::BlockerSelected(this);
    if (_animator)
        _animator->SetTrigger(ClickTrigger);
}

void Blocker::Remove()
{
    // Freeing comes first, because a child may share these tiles and has to mark them again.
    App::GridManager().MarkTilesAsFree(_tiles);
    for (const auto& child : ChildBlockers) {
        if (child && !child->IsRemoved())
            child->BlockCells();
    }
    App::CurrentSaveData().RemovedBlockers.push_back(BlockerId);
    GameEvents::BlockerRemoved(this);
    Vanish();
    App::GridManager().RefreshPathfinding();
}

void Blocker::BlockCells()
{
    // Runs again when a parent goes, so the old tiles must not be listed twice.
    _tiles.clear();
    for (const Int3 cell : GridHelper::GetBlockerGrids(*this, false)) {
        // A cell without a tile is skipped, so Tiles may hold fewer than the obstacle covers.
        if (const auto tile = App::GridManager().GetGridTile(cell)) {
            tile->State = GridTileState::Blocker;
            _tiles.push_back(tile);
        }
    }
    App::GridManager().RegisterBlocker(this);
}

void Blocker::Vanish()
{
    if (!_animator)
        return Object().Destroy();
    // What is left of it must not take the taps meant for whatever is built here next.
    for (const auto& collider : Object().GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    _animator->SetTrigger(RemoveTrigger);
    // The delay leaves time for the removal animation; without an animator the object goes at
    // once.
    App::Time().DelayedCall({&Object(), &SceneObject::Destroy}, Constants::BlockerRemoveAnimationDuration);
}

} // namespace grellan
