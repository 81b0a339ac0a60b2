#pragma once

#include "host/widgets/RectTransform.h"

namespace grellan {

// Shows the comic book's tap hint while a screen waits.
class ICBTapManager : public Component {
    CLASS(ICBTapManager, Component);

public:
    void ActivateTapInfoPanel();
    void DeactivateTapInfoPanel();

private:
    void OnCreated() override { DeactivateTapInfoPanel(); }

    Ref<RectTransform> _inactivityPanel;
    Ref<RectTransform> _inactivityText;
    FIELDS(_inactivityPanel, _inactivityText);
};

} // namespace grellan
