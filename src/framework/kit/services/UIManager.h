#pragma once

#include "framework/kit/services/AbstractLoadingScreen.h"
#include "framework/startup/AppExtension.h"

namespace grellan {

// Puts up a loading screen when its turn in the start-up comes.
class UIManager : public AppExtension {
    CLASS(UIManager, AppExtension);

public:
    bool useAssetLoadingScreen = true;
    Ref<AbstractLoadingScreen> loadingScreenTemplate;
    FIELDS(useAssetLoadingScreen, loadingScreenTemplate);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    const Ref<AbstractLoadingScreen>& loading() const { return _loadingScreen; }
    // The kit has no popup to show.
    void ShowErrorPopup(int /*errorCode*/) {}

private:
    Ref<AbstractLoadingScreen> _loadingScreen;
};

} // namespace grellan
