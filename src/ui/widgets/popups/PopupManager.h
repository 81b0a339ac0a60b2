#pragma once

#include "framework/scene/VostrelUIBehaviour.h"

namespace grellan {

// Prepares the popups below it, so that each starts closed on an active object.
class PopupManager : public VostrelUIBehaviour {
    CLASS(PopupManager, VostrelUIBehaviour);

private:
    void OnCreated() override;
};

} // namespace grellan
