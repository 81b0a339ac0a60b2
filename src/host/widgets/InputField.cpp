/*
 * Keeps the text of a field and the one keyboard focus that the fields of a run share. While
 * focused, Tick sends typed text and Backspace through SetText, which filters, stores, shows and
 * announces a change, and then looks for a reason to end the edit. EndEdit announces the end,
 * whereas Blur alone, as on deactivation, gives up the focus silently.
 */
#include "host/widgets/InputField.h"

#include "host/core/Clock.h"
#include "host/core/Strings.h"
#include "host/input/Input.h"

namespace grellan {
namespace {

struct KeyboardFocus {
    Ref<InputField> field;
};

bool IsControlCharacter(char32_t code)
{
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

} // namespace

void InputField::SetText(std::string_view text)
{
    std::string accepted;
    for (int count = 0; !text.empty() && count < _characterLimit;) {
        const char32_t code = TakeCodePoint(text);
        // Skipped characters do not use up the limit, which counts code points and not bytes.
        if (IsControlCharacter(code))
            continue;
        AppendCodePoint(accepted, code);
        ++count;
    }
    if (accepted == _text)
        return;
    _text = accepted;
    Refresh();
    OnValueChanged(accepted);
}

Ref<InputField> InputField::Focused()
{
    return PerRun<KeyboardFocus>().field;
}

void InputField::Focus()
{
    if (!IsLive() || !IsInteractable() || Focused() == this)
        return;
    // The other field must end its edit while it still holds the focus, or Blur would refuse and
    // OnEndEdit would not fire.
    if (const auto other = Focused())
        other->EndEdit();
    PerRun<KeyboardFocus>().field = this;
    _isUntouched = true;
    Refresh();
}

void InputField::EndEdit()
{
    // Listeners get a copy, so one that calls SetText does not change the string it was handed.
    if (Blur())
        OnEndEdit(std::string(_text));
}

bool InputField::Blur()
{
    if (Focused() != this)
        return false;
    PerRun<KeyboardFocus>().field = {};
    Refresh();
    return true;
}

void InputField::Tick()
{
    if (Focused() != this)
        return;
    if (!Input::TypedText().empty())
        Type(Input::TypedText());
    if (Input::KeyPressed(Key::Backspace))
        EraseLast();
    // Repeated in every focused frame because the caret blinks by the clock, 0.6 seconds on and
    // 0.4 off.
    Refresh();

    const bool pressedElsewhere = Input::PointerPressed() && !Catches(Frame().ScreenToLocal(Input::PointerPosition()));
    if (pressedElsewhere || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape))
        EndEdit();
}

void InputField::Type(std::string_view typed)
{
    const bool startsOver = std::exchange(_isUntouched, false) && _replaces;
    SetText((startsOver ? std::string() : _text).append(typed));
}

void InputField::EraseLast()
{
    _isUntouched = false;
    // Steps by whole code points, so that a character of several bytes goes at once: "aé" has 3
    // bytes, and kept ends at 1.
    size_t kept = 0;
    for (std::string_view rest = _text; !rest.empty(); TakeCodePoint(rest))
        kept = _text.size() - rest.size();
    SetText(_text.substr(0, kept));
}

void InputField::Refresh()
{
    const bool focused = Focused() == this;
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !focused);
    if (!_label)
        return;
    _label->SetPlain(true);
    _label->SetText(_text);
    _label->ShowCaret(focused && std::fmod(Clock::Time(), 1.0) < 0.6);
}

} // namespace grellan
