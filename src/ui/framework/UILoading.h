#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"

namespace grellan {

// Covers the screen during start-up, and says why if that fails. A failed start can be tried again, which starts the
// game anew in the same window, or left, which touches nothing. When the save could not be read, it also offers a new
// town, which keeps the old files under names of their own.
class UILoading : public VostrelUIBehaviour {
    CLASS(UILoading, VostrelUIBehaviour);

public:
    Ref<CanvasGroup> Group;
    Ref<Slider> Progress;
    Ref<SceneObject> Failure;
    // Why the start failed
    Ref<Text> FailureText;
    // Each save file that could not be read, with its reason
    Ref<Text> ReasonsText;
    // Why a new town could not be made, under the reasons
    Ref<Text> RefusalText;
    // What still holds, and what the player can do
    Ref<Text> HintText;
    // Offered only when the save could not be read
    Ref<SceneObject> NewTown;
    FIELDS(Group, Progress, Failure, FailureText, ReasonsText, RefusalText, HintText, NewTown);

    void StartNewTown();
    void TryAgain();
    void Quit();
    ACTIONS(StartNewTown, TryAgain, Quit);

    bool IsShown() const { return Group->Object().IsActiveSelf(); }

private:
    void OnCreated() override;
    void OnLoadingCompleted() override;
    void ShowFailure(const std::string& message);
    void SayRefusal(const std::string& refusal);
};

} // namespace grellan
