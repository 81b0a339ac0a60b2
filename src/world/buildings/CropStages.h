#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Shows a growing crop by one of its children, each of which stands for an equal share of the growing time.
class CropStages : public Component {
    CLASS(CropStages, Component);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void ShowStage();
};

} // namespace grellan
