/*
 * A panel that comes up with a reported message and goes away by its close button.
 */
#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"

namespace grellan {

// Shows the latest error report.
class ErrorUI : public VostrelUIBehaviour {
    CLASS(ErrorUI, VostrelUIBehaviour);

public:
    // Switched on and off in place of the component's own object, which stays active to receive
    // errors.
    Ref<SceneObject> Content;
    Ref<grellan::Text> Text;
    Ref<Button> CloseButton;
    FIELDS(Content, Text, CloseButton);

private:
    void OnCreated() override;
    void RegisterEvents() override;
    void ShowError(const std::string& message);
    void Hide() { Content->SetActive(false); }
};

} // namespace grellan
