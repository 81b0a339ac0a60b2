#pragma once

#include "framework/startup/AppExtension.h"
#include "game/save/records/BucketSave.h"

namespace grellan {

class Bucket;
class TimeManager;
class VostrelGameSave;

// Counts the player's buckets, and gives the used ones back one after another.
class BucketManager : public AppExtension {
    CLASS(BucketManager, AppExtension);

public:
    int MaxUpgradableBuckets = 7;
    // The one that is carried through the town.
    Ref<grellan::Bucket> Bucket;
    FIELDS(MaxUpgradableBuckets, Bucket);

    DEPENDS_ON(VostrelGameSave, TimeManager);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // Those owned, and those of them that are ready
    int TotalBuckets() const { return _save->Total; }
    int GetMaxBuckets() const { return TotalBuckets(); }
    int CurrentBuckets() const { return _save->Current; }
    void RemoveBucket();

    // Exactly one refill runs while a bucket is missing. The task is that one, or else the last, if any.
    bool IsRefreshingBucket() const { return _save->IsRefreshing(); }
    const std::shared_ptr<TimeTask>& BucketRefreshTask() const { return _save->Refresh; }
    void CheckRefresh();

    // The new bucket is ready at once. Paying is the caller's business.
    bool IsUpgradable() const { return TotalBuckets() < MaxUpgradableBuckets; }
    void UpgradeBuckets();

private:
    void StartRefresh(DateTime start);
    void OnComplete(double time);

    BucketSave* _save = nullptr;
    // The refill whose completion is subscribed.
    std::shared_ptr<TimeTask> _refreshTask;
};

} // namespace grellan
