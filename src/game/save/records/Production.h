#pragma once

#include "framework/time/TimeTask.h"
#include "game/save/records/ProductSave.h"

namespace grellan {

// One production slot of a building. While it is busy, Task is the task of the product now in it.
struct Production : Tracked {
    // Not saved: the building subscribes when it enters the scene.
    Event<Production&, double /*end*/> OnProductionComplete;

    bool Empty = true;
    ProductSave Product;
    std::shared_ptr<TimeTask> Task;
    FIELDS(Empty, Product, Task);

    // Only a start in the present is announced.
    void StartProduction(const ProductSave& product);
    void StartProduction(const ProductSave& product, DateTime start);
    // Picks up the task that was read from the save.
    void ReinitProduction();
    void OnTaskComplete(double time);

    TimeSpan DurationLeft() const { return Task ? Task->DurationLeft() : TimeSpan(); }
    std::string DurationString() const;
};

// How far a slot had come when the game was closed.
struct ProductionOfflineDuration {
    int SlotId = 0;
    bool IsEmpty = false;
    std::int64_t TicksLeftToFinishProduction = 0;
};

} // namespace grellan
