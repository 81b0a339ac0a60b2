#pragma once

#include "host/data/Fields.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

// One screen of the comic book: a record inside the screen manager that shows a panel and has a button to go on.
class BaseScreenUIController : public Tracked {
public:
    virtual ~BaseScreenUIController() = default;

    void Initialize();
    void Activate();
    void Deactivate();
    void SetContinueButtonInteractable(bool interactable) { _continueButton->SetInteractable(interactable); }

    virtual void DeactivateComponentsOnStart();
    virtual void InitializeListeners() {}
    virtual void EnterAnimation() = 0;
    // True when the screen had more to show, and so stays.
    virtual bool ContinueAnimation() = 0;
    virtual void ExitAnimation() = 0;
    virtual void Continue();

protected:
    Ref<RectTransform> _mainPanel;
    Ref<Button> _continueButton;
    std::vector<Ref<RectTransform>> _deactivateComponents;
    FIELDS(_mainPanel, _continueButton, _deactivateComponents);
};

} // namespace grellan
