/*
 * Counts places promised to goods that are still on their way, so that Check can include them.
 * Check reserves nothing itself, and each Reserve needs a Release of the same amount.
 */
#include "game/economy/StorageRoom.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/economy/ResourcesManager.h"

namespace grellan {

namespace {

struct Reserved {
    std::int64_t places = 0;
};

} // namespace

bool StorageRoom::Check(int amount)
{
    // With 4 places reserved, asking for 3 needs 7 free.
    const bool fits = App::Resources().HaveFreeCapacity(Saturate(PerRun<Reserved>().places + amount));
    if (!fits)
        GameEvents::StorageFull();
    return fits;
}

void StorageRoom::Reserve(int amount)
{
    PerRun<Reserved>().places += amount;
}

void StorageRoom::Release(int amount)
{
    PerRun<Reserved>().places -= amount;
}

} // namespace grellan
