#pragma once

#include "tutorial/engine/TutorialAction.h"

namespace grellan {

// The actions on a named element. Each comment lists the parameters.

// Element.
class SwitchElementTutorialAction : public TutorialAction {
    void ParseParameters() override { _element = GetNextString(); }
    void Execute() override;
    virtual bool Shows() const = 0;

    std::string _element;
};

class ShowElementTutorialAction : public SwitchElementTutorialAction {
    bool Shows() const override { return true; }
};

class HideElementTutorialAction : public SwitchElementTutorialAction {
    bool Shows() const override { return false; }
};

// Element; scale factor; seconds each way; number of ways, or -1; easing.
class HighlightElementTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override;

    std::string _element;
    float _scaleCoef = 1;
    float _duration = 0;
    int _loopCount = 0;
    Ease _ease = Ease::Linear;
};

// A minion's element; what it says.
class SmallTalkTutorialAction : public TutorialAction {
    void ParseParameters() override;
    void Execute() override;

    std::string _character;
    std::string _text;
};

class RunStartingAnimationTutorialAction : public TutorialAction {
    void ParseParameters() override {}
    void Execute() override;
};

} // namespace grellan
