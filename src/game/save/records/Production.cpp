/*
 * Runs one product at a time through a slot: a start marks it busy and ties OnTaskComplete to the
 * task, and completion frees it and then raises the event.
 */
#include "game/save/records/Production.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/text/DurationFormat.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/rows/ProductDefinition.h"
#include "host/core/Clock.h"

namespace grellan {

void Production::StartProduction(const ProductSave& product)
{
    GameEvents::ProductionStarted(product.ProductId);
    StartProduction(product, Clock::Now());
}

void Production::StartProduction(const ProductSave& product, DateTime start)
{
    const float craftTime = product.ProductDefinition().CraftTime;
    // Set before the task starts, because one that completes inside StartTask sets it back to
    // true.
    Empty = false;
    Product.CopyFrom(product);
    auto task = App::Time().StartTask(craftTime, start, {this, &Production::OnTaskComplete});
    // One that ended at once has already made way for the next product.
    if (!task->Completed)
        Task = std::move(task);
}

void Production::ReinitProduction()
{
    const auto task = Task;
    if (!task)
        return;
    task->OnComplete.Add(this, &Production::OnTaskComplete);
    if (!task->IsReadyToClaim())
        return;
    // The local pointer keeps the task alive here, as OnTaskComplete clears Task.
    task->Claim();
    task->Complete();
}

void Production::OnTaskComplete(double time)
{
    // The slot is emptied before the event, so a handler can start the next product in it.
    if (const auto task = std::exchange(Task, nullptr))
        task->OnComplete.Remove(this, &Production::OnTaskComplete);
    Empty = true;
    OnProductionComplete(*this, time);
}

std::string Production::DurationString() const
{
    return DurationFormat::GetFormatWithSeconds(DurationLeft());
}

} // namespace grellan
