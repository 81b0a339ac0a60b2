/*
 * Raises AppStarted, then reports completion before returning, so start-up never waits here.
 */
#include "framework/startup/AppStartedExtension.h"

#include "framework/GameEvents.h"

namespace grellan {

void AppStartedExtension::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::AppStarted();
    onComplete();
}

} // namespace grellan
