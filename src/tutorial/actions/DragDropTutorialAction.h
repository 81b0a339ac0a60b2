#pragma once

#include "tutorial/engine/TutorialAction.h"

namespace grellan {

// Shows a hand that keeps dragging from one element to another. All rows share the one hand.
// Parameters: start; end; seconds of travel; delay; the start's offset x and y; the end's offset x and y.
class DragDropTutorialAction : public TutorialAction {
public:
    // Also one that is still waiting for its delay.
    static void RemoveHint();

private:
    void ParseParameters() override;
    void Execute() override;
    void AddHint();

    std::string _elementName;
    std::string _targetName;
    float _duration = 0;
    float _delay = 0;
    Vec2 _offsetStart{0};
    Vec2 _offsetEnd{0};
};

// Takes the hand away, and raises the custom trigger that its one parameter names.
class DragDropEndTutorialAction : public TutorialAction {
    void ParseParameters() override { _customAction = GetNextString(); }
    void Execute() override;

    std::string _customAction;
};

} // namespace grellan
