/*
 * Starts a component's work at once if loading is complete, or else on the LoadingCompleted event.
 */
#include "framework/scene/VostrelBehaviour.h"

#include "framework/App.h"
#include "framework/GameEvents.h"

namespace grellan {

void VostrelBehaviour::OnCreated()
{
    // Comes first, because the next call may already run OnLoadingCompleted.
    RegisterEvents();
    CheckLoadingCompletedOnCreate();
}

void VostrelBehaviour::CheckLoadingCompletedOnCreate()
{
    if (App::IsLoadingCompleted())
        OnLoadingCompleted();
    else
        GameEvents::LoadingCompleted.Add(this, &VostrelBehaviour::LoadingCompleted);
}

void VostrelBehaviour::LoadingCompleted()
{
    // Dropped before the work starts, so that a further event cannot start it again.
    GameEvents::LoadingCompleted.Remove(this, &VostrelBehaviour::LoadingCompleted);
    OnLoadingCompleted();
}

} // namespace grellan
