/*
 * Keeps the bucket counts in the save and refills missing buckets through one timed task at a
 * time. Using a bucket starts a refill unless one is running, and each completion adds a bucket
 * and starts the next until the total is reached. Initialize has to set the save pointer first,
 * since the counts read through it.
 */
#include "game/economy/gathering/BucketManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "world/gathering/Bucket.h"

namespace grellan {

void BucketManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _save = &App::CurrentSaveData().BucketSave;
    onComplete();
    CheckRefresh();
}

void BucketManager::RemoveBucket()
{
    if (CurrentBuckets() <= 0)
        return;
    --_save->Current;
    CheckRefresh();
    GameEvents::BucketUsed();
}

void BucketManager::CheckRefresh()
{
    if (!IsRefreshingBucket()) {
        StartRefresh(Clock::Now());
    } else if (!_refreshTask) {
        // A refill restored with the save has no subscriber yet, so it is adopted here instead of
        // being started afresh.
        _refreshTask = _save->Refresh;
        _refreshTask->OnComplete.Add(this, &Self::OnComplete);
    }
}

void BucketManager::UpgradeBuckets()
{
    if (!IsUpgradable())
        return;
    // Raising both counts keeps the number missing: 2 of 5 becomes 3 of 6, and a running refill
    // stays valid.
    ++_save->Total;
    ++_save->Current;
    GameEvents::BucketsUpgrade();
}

// The clock completes a follow-up only after OnComplete has returned, so the task stored last is the one that runs.
void BucketManager::StartRefresh(DateTime start)
{
    if (CurrentBuckets() >= TotalBuckets())
        return;
    _refreshTask = App::Time().StartTask(App::Definitions().GetBucketRefreshTime(), start, {this, &Self::OnComplete});
    _save->Refresh = _refreshTask;
}

void BucketManager::OnComplete(double time)
{
    _refreshTask = nullptr;
    _save->Current = std::min(SaturatingAdd(CurrentBuckets(), 1), TotalBuckets());
    // The next refill counts from the reported time, not from now.
    StartRefresh(DateTime::FromOleDate(time));
}

BucketManager& App::BucketManager()
{
    return Get<grellan::BucketManager>();
}

} // namespace grellan
