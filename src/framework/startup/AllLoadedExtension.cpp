#include "framework/startup/AllLoadedExtension.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"

namespace grellan {

bool App::IsLoadingCompleted()
{
    const auto allLoaded = Find<AllLoadedExtension>();
    return allLoaded && allLoaded->IsLoadingCompleted;
}

void AllLoadedExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    IsLoadingCompleted = true;
    try {
        GameEvents::LoadingCompleted();
    } catch (...) {
        // Start-up fails after all, and what it has half restored must not be saved.
        IsLoadingCompleted = false;
        throw;
    }
    Log::Debug("Loading completed");
    onComplete();
}

} // namespace grellan
