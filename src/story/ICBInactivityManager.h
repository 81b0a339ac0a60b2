#pragma once

#include "host/widgets/RectTransform.h"

namespace grellan {

// Asks for the tap hint, once, when the reader of the comic book has not turned a page for a while.
class ICBInactivityManager : public Component {
    CLASS(ICBInactivityManager, Component);

public:
    void DeactivateInactivityPanel();
    void SetDefaultVariables();
    ACTIONS(DeactivateInactivityPanel, SetDefaultVariables);

private:
    void OnCreated() override;
    void Tick() override;
    void ContinueProcess();

    float _inactivityLimit = 15;
    Ref<RectTransform> _inactivityPanel;
    Ref<RectTransform> _inactivityText;
    FIELDS(_inactivityLimit, _inactivityPanel, _inactivityText);

    float _internalTimer = 0;
    bool _isInactivity = false;
};

} // namespace grellan
