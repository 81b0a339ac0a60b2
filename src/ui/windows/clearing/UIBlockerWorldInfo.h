#pragma once

#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

class Blocker;
class Image;
class Text;

// Floats over the selected blocker, and counts the tools held against those it takes.
class UIBlockerWorldInfo : public UIWorldInfoBubble {
    CLASS(UIBlockerWorldInfo, UIWorldInfoBubble);

public:
    Ref<Image> Icon;
    Ref<grellan::Text> Text;
    FIELDS(Icon, Text);

    void Show(const Ref<Blocker>& blocker);
    void Hide();
    void Refresh() override;

private:
    Ref<Blocker> _blocker;
    Vec3 _worldPosition{0};
};

} // namespace grellan
