#pragma once

#include "framework/scene/ISelectable.h"
#include "host/scene/Component.h"

namespace grellan {

// A sight off the grid that opens a feature when tapped, or says that it is still locked.
class FeatureSight : public Component, public ISelectable {
    CLASS(FeatureSight, Component);

public:
    bool SelectStartDrag() override { return false; }

protected:
    void Open(const std::string& feature, const Event<>& selected, Vec3 focus);
};

// The market's stall.
class MarketBehaviour : public FeatureSight {
    CLASS(MarketBehaviour, FeatureSight);

public:
    Ref<SceneObject> FocusPoint;
    FIELDS(FocusPoint);

    void Select() override;
    ACTIONS(Select);
};

// The vendor's wagon.
class VendorBehaviour : public FeatureSight {
    CLASS(VendorBehaviour, FeatureSight);

public:
    void Select() override;
};

} // namespace grellan
