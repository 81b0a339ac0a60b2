#pragma once

#include "framework/prices/PriceList.h"
#include "host/core/Ref.h"

namespace grellan {

class VostrelBehaviour;
class VostrelUIBehaviour;

// A reward or a cost on its way: its icons fly, and the amounts change hands as they land.
struct EventResourceClaimed {
    grellan::PriceList PriceList;

    // The icons start from the first of these that exists.
    Ref<VostrelUIBehaviour> FromUI;
    Ref<VostrelBehaviour> From;
    Vec3 WorldPosition{0};

    bool OverrideStorageLimit = false;

    // What the gem analytics report. The first gem to land reports amountTogether and clears it.
    std::string objDefId;
    int objInsId = 0;
    std::string actionType;
    int amountTogether = 0;

    bool HasXp() const { return PriceList.Find("Xp"); }
    bool HasStorageResource() const;
};

// `GameEvents::ResourceClaimed(MakeClaim({.PriceList = rewards, .From = this}))`
inline std::shared_ptr<EventResourceClaimed> MakeClaim(EventResourceClaimed claim)
{
    return std::make_shared<EventResourceClaimed>(std::move(claim));
}

} // namespace grellan
