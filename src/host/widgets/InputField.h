#pragma once

#include "host/widgets/Control.h"
#include "host/widgets/Text.h"
#include "host/widgets/pointer/PointerHandlers.h"

namespace grellan {

// One line that the player types into after tapping it.
class InputField : public Control, public IPointerClickHandler {
    CLASS(InputField, Control);

public:
    Event<const std::string&> OnValueChanged;
    // By Enter, Escape or a press elsewhere.
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    // Leaves out control characters and whatever exceeds the limit.
    void SetText(std::string_view text);

    static Ref<InputField> Focused();
    void Focus();
    void EndEdit();

private:
    void OnCreated() override { Refresh(); }
    void OnDeactivated() override { Blur(); }
    void Tick() override;
    void OnPointerClick(const PointerEvent&) override { Focus(); }

    bool Blur();
    void Type(std::string_view typed);
    void EraseLast();
    void Refresh();

    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    std::string _text;
    int _characterLimit = 40;
    // What is typed first after a tap takes the place of the text.
    bool _replaces = false;
    FIELDS(_label, _placeholder, _text, _characterLimit, _replaces);

    bool _isUntouched = false;
};

} // namespace grellan
