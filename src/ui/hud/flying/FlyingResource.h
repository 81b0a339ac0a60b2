#pragma once

#include "host/core/Callback.h"
#include "host/widgets/Image.h"

namespace grellan {

struct ResourceDefinition;

// One icon in the air. Its share of a gain or cost changes hands when it lands.
class FlyingResource : public Component {
    CLASS(FlyingResource, Component);

public:
    Ref<grellan::Image> Image;
    FIELDS(Image);

    Callback<> OnLanded;

    void SetData(const ResourceDefinition& definition);
    // Only the first landing counts.
    void Land();
};

} // namespace grellan
