/*
 * Fills a slot with an icon and a count, and passes a tap on as an OnClicked event that carries
 * the slot itself.
 */
#include "ui/windows/storage/StorageSlot.h"

#include "framework/App.h"
#include "game/economy/ResourcesManager.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void StorageSlot::SetData(std::string resourceId, int amount)
{
    _resourceId = std::move(resourceId);
    Icon->SetSprite(ResourceIcon(_resourceId));
    // An amount of 0 is shown as 0; only -1 looks up the holding.
    CountText->SetText(amount == HeldAmount ? App::Resources().GetResourceAmount(_resourceId) : amount);
}

void StorageSlot::OnCreated()
{
    Base::OnCreated();
    Button->OnClick.Add(this, [this] { OnClicked(*this); });
}

} // namespace grellan
