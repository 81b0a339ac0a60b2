/*
 * Fills a row from a resource definition and turns the typed amount into a claimed resource. The
 * gift goes out as an event, so the row itself changes no balance.
 */
#include "ui/windows/settings/CheatResourceRow.h"

#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "host/core/Strings.h"

namespace grellan {

void CheatResourceRow::SetData(const ResourceDefinition& resourceDefinition)
{
    _resourceDefinition = &resourceDefinition;
    Object().SetName("Cheat" + resourceDefinition.Id);
    Icon->SetSprite(resourceDefinition.IconParsed());
    Text->SetText(resourceDefinition.Name);
    Input->SetText("10");
    Button->OnClick.Add(this, &Self::Grant);
}

void CheatResourceRow::Grant()
{
    // Text that is not a number counts as 0, and an amount of zero or less grants nothing.
    const Price gift{_resourceDefinition->Id, ParseNumber<int>(Input->GetText()).value_or(0)};
    if (gift.Amount <= 0)
        return;
    GameEvents::ResourceClaimed(
        MakeClaim({.PriceList = gift, .FromUI = this, .OverrideStorageLimit = true, .actionType = "CHEATS!"}));
}

} // namespace grellan
