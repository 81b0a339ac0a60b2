/*
 * Rebuilds the strip on each call, with as many slots as the definition allows, filled in the
 * order of the saved queue.
 */
#include "ui/production/UIBuildingQueue.h"

#include "framework/scene/TransformExtensions.h"
#include "game/definitions/rows/BuildingDefinition.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/save/records/BuildingData.h"
#include "host/core/Lists.h"
#include "host/scene/Scene.h"
#include "ui/production/UIQueueSlot.h"

namespace grellan {

void UIBuildingQueue::SetData(const Ref<BuildingBehaviour>& building)
{
    TransformExtensions::DestroyChildren(Object());
    const auto& queue = building->Save().Queue;
    for (int i = 0; i < building->Definition().QueueSlots; ++i) {
        // The saved queue can be shorter than the strip: with 5 places and 2 entries, slots 2 to 4
        // get an empty id.
        const std::string productId = HasIndex(queue, i) ? queue[i]->ProductId : "";
        Instantiate(ItemTemplate, &Object())->SetData(building, productId, true, i, true);
    }
}

} // namespace grellan
