#pragma once

#include "framework/time/TimeTask.h"

namespace grellan {

// The buckets owned, those ready for use, and the refill under way.
struct BucketSave {
    int Total = 0;
    int Current = 0;
    std::shared_ptr<TimeTask> Refresh;
    FIELDS(Total, Current, Refresh);

    bool IsRefreshing() const { return Refresh && Refresh->Running(); }
};

} // namespace grellan
