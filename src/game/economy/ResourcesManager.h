#pragma once

#include "framework/prices/PriceList.h"
#include "framework/startup/AppExtension.h"

namespace grellan {

class VostrelGameSave;
struct EventResourceClaimed;
struct ResourcesData;

// Keeps what the player holds, within the storage limit and never below zero, and announces every change.
class ResourcesManager : public AppExtension {
    CLASS(ResourcesManager, AppExtension);

public:
    DEPENDS_ON(VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // What is held. An id that was never held is not had, not even 0 times.
    int GetResourceAmount(std::string_view resource) const;
    bool HasResourceAmount(std::string_view resource, int amount) const;
    bool HasPriceAmount(const Price& price) const { return HasResourceAmount(price.Resource, price.Amount); }
    bool HasPriceListAmount(const PriceList& priceList) const;
    ResourcesData& GetResourcesData() const;
    // Every id ever held with its amount, in the order in which they were first held.
    std::vector<Price> GetResources() const;

    // The storage
    bool HaveFreeCapacity(int count) const;
    int GetResourcesCount() const;

    // Changes. Goods that do not fit are dropped, and removing does not check that the amount is held.
    // The object ids and the action name go to the gem analytics.
    void AddResource(const std::string& resource, int amount, bool overrideStorageLimit,
                     const std::string& objDefId = {}, int objInsId = 0, const std::string& type = {});
    void RemoveResource(const std::string& resource, int amount, const std::string& objDefId = {}, int objInsId = 0,
                        const std::string& type = {});
    void PriceAdd(const Price& price, bool overrideStorageLimit, const std::string& objDefId = {}, int objInsId = 0,
                  const std::string& type = {});
    void PriceRemove(const Price& price, const std::string& objDefId = {}, int objInsId = 0,
                     const std::string& type = {});
    void PriceListAdd(const PriceList& priceList, bool overrideStorageLimit, const std::string& objDefId = {},
                      int objInsId = 0, const std::string& type = {});
    void PriceListRemove(const PriceList& priceList, const std::string& objDefId = {}, int objInsId = 0,
                         const std::string& type = {});

    // The landing of one flying icon. The first gem to land reports all the gems of its claim.
    void AddResource(const std::string& resource, int amount, bool overrideStorageLimit, EventResourceClaimed& claim);
    void RemoveResource(const std::string& resource, int amount, EventResourceClaimed& claim);

private:
    void Credit(const std::string& resource, int amount, bool overrideStorageLimit);
    void Change(const std::string& resource, int change);

    ResourcesData* _held = nullptr;
};

} // namespace grellan
