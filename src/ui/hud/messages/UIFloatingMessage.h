#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Text.h"

namespace grellan {

// Tells a player who taps something locked at which level it opens.
class UIFloatingMessage : public VostrelUIBehaviour {
    CLASS(UIFloatingMessage, VostrelUIBehaviour);

public:
    Ref<grellan::Text> Text;
    FIELDS(Text);

private:
    void OnCreated() override;
    void RegisterEvents() override;
    void LockedFeatureClicked(const std::string& featureId, Vec3 worldPosition);

    Vec3 _defaultPosition{0};
};

} // namespace grellan
