#pragma once

#include "host/animation/AnimationGraph.h"
#include "story/screens/BaseScreenUIController.h"

namespace grellan {

// A screen that an animation graph plays: "Prefix-Anim1" brings it in and "Prefix-Anim2" takes it away.
class BaseGraphUIController : public BaseScreenUIController {
    CLASS(BaseGraphUIController, BaseScreenUIController);

public:
    // What the graph sends once the screen has told its piece of the story.
    static constexpr const char* NAME_ANIM_COMPLETE = "AnimComplete";

    void InitializeListeners() override;
    void EnterAnimation() override;
    bool ContinueAnimation() override { return false; }
    void ExitAnimation() override { PlayAnimation(); }
    virtual void GraphAnimationComplete(const std::string& data);

private:
    static constexpr int FirstAnimation = 1;

    void InitializeGraphListeners();
    void PlayAnimation();

    std::string _graphAnimEventPrefix;
    Ref<AnimationGraph> _graphController;
    FIELDS(_graphAnimEventPrefix, _graphController);

    int _currentAnimation = FirstAnimation;
    bool _isListening = false;
};

} // namespace grellan
