#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Asks for a second tap before gems are spent. Its operations take its own object or one above it.
class UIConfirmGemButton : public Component {
    CLASS(UIConfirmGemButton, Component);

public:
    Ref<SceneObject> ConfirmationBubble;
    bool ForceConfirmation = false;
    FIELDS(ConfirmationBubble, ForceConfirmation);

    static void SetForcedConfirmation(const SceneObject& parentObject, bool newValue);
    // Whether this tap may go ahead. Without such a button it never may.
    static bool CheckConfirmation(const SceneObject& parentObject);

private:
    static Ref<UIConfirmGemButton> getCGBComponent(const SceneObject& parentObject);
};

} // namespace grellan
