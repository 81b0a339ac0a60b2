/*
 * Works out the storage level, limit, used space and free space from the save and the definitions.
 * Nothing is cached, so each call reflects the current buildings and resources, at the cost of
 * walking them again.
 */
#include "game/economy/Storage.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"

namespace grellan::Storage {

namespace {
constexpr int DefaultLimit = 50;
}

int CurrentLevel()
{
    for (const auto& building : App::CurrentSaveData().Buildings) {
        if (building->BuildingSave.DefId == Constants::Storage)
            return building->BuildingSave.Level;
    }
    return 0;
}

int LimitForLevel(int storageLevel)
{
    // Tries the given level, then level 0, then the constant, so there is a limit even when the
    // rows are missing.
    if (const auto* row = App::Definitions().GetBuildingUpgradeDefinition(Constants::Storage, storageLevel))
        return row->AttributeValue;
    Logger::Warning(fmt::format("Missing storage definition for storage level {}, trying level 0", storageLevel));
    if (const auto* row = App::Definitions().GetBuildingUpgradeDefinition(Constants::Storage, 0))
        return row->AttributeValue;
    Logger::Warning("Missing storage definition for storage level 0, limit set to default 50");
    return DefaultLimit;
}

int Limit()
{
    return LimitForLevel(CurrentLevel());
}

int UsedSpace()
{
    const ResourcesData& held = App::CurrentSaveData().ResourcesData;
    int used = 0;
    for (int i = 0; i < Count(held.Keys); ++i) {
        // Resources not marked as stored take no room, however many are held.
        if (App::Definitions().GetResourceDefinition(held.Keys[i]).Storage)
            used = SaturatingAdd(used, held.Amounts[i]);
    }
    return used;
}

int FreeSpace()
{
    // A limit of 50 with 60 used gives -10.
    return SaturatingAdd(Limit(), -UsedSpace());
}

} // namespace grellan::Storage
