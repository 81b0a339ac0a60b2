#include "ui/widgets/buttons/UIConfirmGemButton.h"

#include "host/core/Run.h"

namespace grellan {

namespace {

struct GemButtonMemory {
    Ref<UIConfirmGemButton> _lastPressedButton;
};

} // namespace

void UIConfirmGemButton::SetForcedConfirmation(const SceneObject& parentObject, bool newValue)
{
    if (const auto button = getCGBComponent(parentObject))
        button->ForceConfirmation = newValue;
}

bool UIConfirmGemButton::CheckConfirmation(const SceneObject& parentObject)
{
    const auto button = getCGBComponent(parentObject);
    if (!button)
        return false;
    if (!button->ForceConfirmation)
        return true;

    auto& lastPressed = PerRun<GemButtonMemory>()._lastPressedButton;
    const bool confirmed = lastPressed == button;
    lastPressed = confirmed ? nullptr : button;
    if (button->ConfirmationBubble)
        button->ConfirmationBubble->SetActive(!confirmed);
    return confirmed;
}

Ref<UIConfirmGemButton> UIConfirmGemButton::getCGBComponent(const SceneObject& parentObject)
{
    return parentObject.GetComponentInChildren<UIConfirmGemButton>();
}

} // namespace grellan
