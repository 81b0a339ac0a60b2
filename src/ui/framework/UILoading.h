#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"

namespace grellan {

// Covers the screen during start-up, and says why if that fails.
class UILoading : public VostrelUIBehaviour {
    CLASS(UILoading, VostrelUIBehaviour);

public:
    Ref<CanvasGroup> Group;
    Ref<Slider> Progress;
    Ref<SceneObject> Failure;
    Ref<Text> FailureText;
    FIELDS(Group, Progress, Failure, FailureText);

    bool IsShown() const { return Group->Object().IsActiveSelf(); }

private:
    void OnCreated() override;
    void OnLoadingCompleted() override;
    void ShowFailure(const std::string& message);
};

} // namespace grellan
