#pragma once

#include "host/core/DateTime.h"
#include "host/core/Event.h"
#include "host/data/Fields.h"

namespace grellan {

// Work that ends at a time of the local wall clock, whether or not the game is running. Held by shared_ptr.
struct TimeTask : std::enable_shared_from_this<TimeTask> {
    using TimeEvent = Event<double /*end*/>;

    // Not saved: its owner subscribes again after the save is read.
    TimeEvent OnComplete;
    // OLE dates. A task that starts at 0 is no task.
    double Start = 0;
    double End = 0;
    bool AutoClaim = true;
    bool Completed = false;
    FIELDS(Start, End, AutoClaim, Completed);

    // How far it has come. The durations are negative once the end has passed.
    TimeSpan DurationLeft() const;
    TimeSpan GetDurationAt(DateTime at) const;
    float Progress() const;
    float RunTime() const;
    bool Empty() const { return Start == 0; }
    bool Running() const { return End != 0 && !Completed; }
    bool IsReadyToClaim() const;

    // Ends it now; the clock completes it in its next pass.
    void SpeedUp();
    void Complete();
    // Takes it off the clock.
    void Claim();

    // Puts a task from the save back on the clock.
    void RegisterTask();
    void AfterRead() { RegisterTask(); }
};

} // namespace grellan
