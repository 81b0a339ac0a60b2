#pragma once

#include "ui/framework/effects/UIBaseEffect.h"

namespace grellan {

// Closes its window when the player turns to the town: pans it, or taps the ground or a minion.
class UIWindowInteractionClose : public UIBaseEffect {
    CLASS(UIWindowInteractionClose, UIBaseEffect);

public:
    bool CloseOnDrag = true;
    FIELDS(CloseOnDrag);

private:
    void OnWindowOpen() override;
    void OnWindowClose() override;
    void CloseWindow() { Window->Close(); }
};

} // namespace grellan
