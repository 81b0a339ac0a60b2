#pragma once

#include "tutorial/engine/TutorialAction.h"

namespace grellan {

class Button;
class TutorialArrow;

// Points at an element. Running the row again moves its arrow; the table's own rows keep one arrow on screen at a time.
// Parameters: element; delay; offset x; offset y; type; "DEFAULT" or a template's path; degrees anticlockwise from
// down.
class ShowArrowTutorialAction : public TutorialAction {
public:
    enum class Type {
        WeakArrow,      // goes with its button's click, or when any window comes or goes
        ButtonArrow,    // goes with its button's click
        PermanentArrow, // waits for a HideArrow row
    };

private:
    void ParseParameters() override;
    void Execute() override;
    void PlaceArrow();
    void RemoveArrow();

    std::string _targetName;
    float _delay = 0;
    Vec2 _offset{0};
    Type _type = Type::WeakArrow;
    std::string _templateLink;
    float _rotation = 0;

    Ref<SceneObject> _targetTransform;
    Ref<Button> _button;
    Tween _placing;
    Ref<TutorialArrow> _arrow;
};

// Takes the arrow off the element that its one parameter names.
class HideArrowTutorialAction : public TutorialAction {
    void ParseParameters() override { _buttonName = GetNextString(); }
    void Execute() override;

    std::string _buttonName;
};

} // namespace grellan
