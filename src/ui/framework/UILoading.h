#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"

namespace grellan {

// Covers the screen during start-up, and says why if that fails. When the save could not be read, it offers a new
// town, which keeps the old files under names of their own, or to quit, which touches nothing.
class UILoading : public VostrelUIBehaviour {
    CLASS(UILoading, VostrelUIBehaviour);

public:
    Ref<CanvasGroup> Group;
    Ref<Slider> Progress;
    Ref<SceneObject> Failure;
    Ref<Text> FailureText;
    // What is said and offered only when the save could not be read
    Ref<SceneObject> Unreadable;
    FIELDS(Group, Progress, Failure, FailureText, Unreadable);

    void StartNewTown();
    void Quit();
    ACTIONS(StartNewTown, Quit);

    bool IsShown() const { return Group->Object().IsActiveSelf(); }

private:
    void OnCreated() override;
    void OnLoadingCompleted() override;
    void ShowFailure(const std::string& message);
    void SayWhy(const std::string& message);
};

} // namespace grellan
