/*
 * Shows one child according to the first production task's progress, on activation and every
 * second until deactivation.
 */
#include "world/buildings/CropStages.h"

#include "framework/Events.h"
#include "game/economy/buildings/BuildingBehaviour.h"

namespace grellan {

void CropStages::OnActivated()
{
    Events::OneSecondTick.Add(this, &Self::ShowStage);
    ShowStage();
}

void CropStages::OnDeactivated()
{
    Events::OneSecondTick.Remove(this, &Self::ShowStage);
}

void CropStages::ShowStage()
{
    const auto field = GetComponentInParent<BuildingBehaviour>();
    if (!field || !field->BuildingData || !field->BuildingData->IsProducing())
        return;
    const auto& task = field->Save().Production.front()->Task;
    const int stages = Object().ChildCount();
    // With 4 children, a progress of 0.6 gives floor(2.4) = 2, the third child. At 1.0 the min
    // turns 4 into 3, the last.
    const int reached = task ? std::min(FloorToInt(task->Progress() * static_cast<float>(stages)), stages - 1) : 0;
    for (int stage = 0; stage < stages; ++stage)
        Object().Child(stage).SetActive(stage == reached);
}

} // namespace grellan
