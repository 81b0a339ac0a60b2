/*
 * Registers with the CityPartsManager above it and hides its Objects at first; SetIsUnlocked later
 * swaps its own object for them, or back again.
 */
#include "world/streets/CityPart.h"

#include "world/streets/CityPartsManager.h"

namespace grellan {

void CityPart::OnCreated()
{
    Base::OnCreated();
    GetComponentInParent<CityPartsManager>()->RegisterRegion(this);
    ShowObjects(false);
}

void CityPart::SetIsUnlocked(bool isUnlocked)
{
    Object().SetActive(!isUnlocked);
    ShowObjects(isUnlocked);
}

void CityPart::ShowObjects(bool shown)
{
    for (const auto& object : Objects)
        object->SetActive(shown);
}

} // namespace grellan
