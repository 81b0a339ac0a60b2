/*
 * Creates and starts the optional loading screen, then reports completion; without a template,
 * loading() stays null.
 */
#include "framework/kit/services/UIManager.h"

#include "host/scene/Scene.h"

namespace grellan {

void UIManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    if (loadingScreenTemplate) {
        _loadingScreen = Instantiate(loadingScreenTemplate, &Object());
        _loadingScreen->StartLoading();
    }
    onComplete();
}

} // namespace grellan
