/*
 * Applies gains and losses to the resources in the save and announces them. Additions pass through
 * Credit, which trims stored goods to the free space, while removals go straight to Change; both
 * end there, where the amount is written and ResourceChanged is raised. Gems raise GemsChanged as
 * well, with either the caller's details or those of a claim.
 */
#include "game/economy/ResourcesManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/Storage.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

// Saturates because the lowest int has no positive counterpart, and a plain minus would overflow.
int Negated(int amount)
{
    return SaturatingMultiply(amount, -1);
}

// The exchange sets the claim's total to 0 as it reads it. A claim of 10 gems flying as 5 icons
// thus reports 10 at the first landing and nothing at the other four. The sign is -1 for a
// removal.
void ReportGemsOnce(EventResourceClaimed& claim, int sign)
{
    if (const int gems = std::exchange(claim.amountTogether, 0))
        GameEvents::GemsChanged(SaturatingMultiply(gems, sign), claim.objDefId, claim.objInsId, claim.actionType);
}

} // namespace

void ResourcesManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _held = &App::CurrentSaveData().ResourcesData;
    // An id without a row would break every later count of the storage, so it stops start-up instead.
    for (const std::string& id : _held->Keys)
        App::Definitions().GetResourceDefinition(id);
    onComplete();
}

int ResourcesManager::GetResourceAmount(std::string_view resource) const
{
    // Gives 0 both for an id never held and for one used up; HasResourceAmount tells the two
    // apart.
    return GetResourcesData().FindAmount(resource).value_or(0);
}

bool ResourcesManager::HasResourceAmount(std::string_view resource, int amount) const
{
    const auto held = GetResourcesData().FindAmount(resource);
    return held && *held >= amount;
}

bool ResourcesManager::HasPriceListAmount(const PriceList& priceList) const
{
    // An empty list counts as affordable. Each entry is compared with the whole held amount, so a
    // resource should appear once per list: entries of 6 and 6 would both pass with 10 held.
    return std::ranges::all_of(priceList, [this](const Price& price) { return HasPriceAmount(price); });
}

ResourcesData& ResourcesManager::GetResourcesData() const
{
    // Before Initialize has stored the pointer, the current save is read directly.
    return _held ? *_held : App::CurrentSaveData().ResourcesData;
}

std::vector<Price> ResourcesManager::GetResources() const
{
    const ResourcesData& held = GetResourcesData();
    std::vector<Price> resources;
    // Keys and Amounts run in parallel, so one index must address the same resource in both.
    for (int i = 0; i < Count(held.Keys); ++i)
        resources.push_back({held.Keys[i], held.Amounts[i]});
    return resources;
}

bool ResourcesManager::HaveFreeCapacity(int count) const
{
    // Free space can be negative, so an overfull storage refuses even a count of 0.
    return Storage::FreeSpace() >= count;
}

int ResourcesManager::GetResourcesCount() const
{
    return Storage::UsedSpace();
}

void ResourcesManager::AddResource(const std::string& resource, int amount, bool overrideStorageLimit,
                                   const std::string& objDefId, int objInsId, const std::string& type)
{
    Credit(resource, amount, overrideStorageLimit);
    if (resource == Constants::Gem)
        GameEvents::GemsChanged(amount, objDefId, objInsId, type);
}

void ResourcesManager::AddResource(const std::string& resource, int amount, bool overrideStorageLimit,
                                   EventResourceClaimed& claim)
{
    Credit(resource, amount, overrideStorageLimit);
    if (resource == Constants::Gem)
        ReportGemsOnce(claim, 1);
}

void ResourcesManager::RemoveResource(const std::string& resource, int amount, const std::string& objDefId,
                                      int objInsId, const std::string& type)
{
    // Leaves before Change, so removing nothing raises no events.
    if (amount == 0)
        return;
    Change(resource, Negated(amount));
    if (resource == Constants::Gem)
        GameEvents::GemsChanged(Negated(amount), objDefId, objInsId, type);
}

void ResourcesManager::RemoveResource(const std::string& resource, int amount, EventResourceClaimed& claim)
{
    if (amount == 0)
        return;
    Change(resource, Negated(amount));
    if (resource == Constants::Gem)
        ReportGemsOnce(claim, -1);
}

void ResourcesManager::PriceAdd(const Price& price, bool overrideStorageLimit, const std::string& objDefId,
                                int objInsId, const std::string& type)
{
    AddResource(price.Resource, price.Amount, overrideStorageLimit, objDefId, objInsId, type);
}

void ResourcesManager::PriceRemove(const Price& price, const std::string& objDefId, int objInsId,
                                   const std::string& type)
{
    RemoveResource(price.Resource, price.Amount, objDefId, objInsId, type);
}

void ResourcesManager::PriceListAdd(const PriceList& priceList, bool overrideStorageLimit, const std::string& objDefId,
                                    int objInsId, const std::string& type)
{
    // Each entry sees the room left by those before it. With 5 places free and the limit in force,
    // stored goods of 4 and 3 are added as 4 and 1.
    for (const Price& price : priceList)
        PriceAdd(price, overrideStorageLimit, objDefId, objInsId, type);
}

void ResourcesManager::PriceListRemove(const PriceList& priceList, const std::string& objDefId, int objInsId,
                                       const std::string& type)
{
    // Entries are taken one after another with no check of the whole, so a caller that needs the
    // full price paid asks HasPriceListAmount first.
    for (const Price& price : priceList)
        PriceRemove(price, objDefId, objInsId, type);
}

void ResourcesManager::Credit(const std::string& resource, int amount, bool overrideStorageLimit)
{
    // Only resources marked as stored are trimmed: 10 with 3 places free become 3, while others
    // are added in full.
    if (amount > 0 && !overrideStorageLimit && App::Definitions().GetResourceDefinition(resource).Storage)
        amount = std::min(amount, Storage::FreeSpace());
    // Tested again because the free space may have made the amount 0 or negative; without this,
    // adding to an overfull storage would take goods away.
    if (amount > 0)
        Change(resource, amount);
}

void ResourcesManager::Change(const std::string& resource, int change)
{
    // Written before the event, so listeners that ask for the amount see the new one.
    GetResourcesData().ChangeAmount(resource, change);
    GameEvents::ResourceChanged(resource);
}

ResourcesManager& App::Resources()
{
    return Get<ResourcesManager>();
}

} // namespace grellan
