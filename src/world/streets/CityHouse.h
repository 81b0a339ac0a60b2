#pragma once

#include "framework/scene/ISelectable.h"
#include "host/scene/Component.h"

namespace grellan {

// A tap on a house is a tap on whoever lives there.
class CityHouse : public Component, public ISelectable {
    CLASS(CityHouse, Component);

public:
    std::string CharacterId;
    FIELDS(CharacterId);

    void Select() override;
    bool SelectStartDrag() override { return false; }
};

} // namespace grellan
