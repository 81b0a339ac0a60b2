#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"

namespace grellan {

enum class PopupAnimationState { Closed, Opening, Open, Closing };

// A light overlay that pops up from a dot and shrinks away again. It takes no part in the windows' rules of focus.
class UIPopup : public VostrelUIBehaviour {
    CLASS(UIPopup, VostrelUIBehaviour);

public:
    static constexpr float ShowDuration = 0.15f;
    static constexpr float HideDuration = 0.1f;

    Ref<SceneObject> Content;
    // The heads-up display steps aside for such a popup.
    bool IsFullScreen = false;
    Ref<Image> BgBlocker;
    Ref<Button> CloseButton, BgCloseButton;
    float ShowDelay = 0;
    FIELDS(Content, IsFullScreen, BgBlocker, CloseButton, BgCloseButton, ShowDelay);

    // Once, by the PopupManager above it.
    virtual void Init();

    // Showing a popup that is still shrinking does nothing.
    virtual void Show();
    void ShowInstant();
    virtual void Hide();
    virtual void HideInstant();
    ACTIONS(Show, Hide);

    PopupAnimationState State() const { return _popupAnimationState; }

protected:
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    void SetBlocker(bool active, float alpha);

    PopupAnimationState _popupAnimationState = PopupAnimationState::Closed;
};

// Popups that are all looks
class StoragePopup : public UIPopup {
    CLASS(StoragePopup, UIPopup);
};

class WelcomeinfoPopup : public UIPopup {
    CLASS(WelcomeinfoPopup, UIPopup);
};

} // namespace grellan
