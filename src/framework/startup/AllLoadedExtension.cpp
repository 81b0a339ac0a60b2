#include "framework/startup/AllLoadedExtension.h"

#include "framework/App.h"
#include "framework/GameEvents.h"

namespace grellan {

bool App::IsLoadingCompleted()
{
    const auto allLoaded = Find<AllLoadedExtension>();
    return allLoaded && allLoaded->IsLoadingCompleted;
}

void AllLoadedExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    IsLoadingCompleted = true;
    GameEvents::LoadingCompleted();
    onComplete();
}

} // namespace grellan
