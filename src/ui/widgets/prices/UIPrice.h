#pragma once

#include "framework/prices/Price.h"
#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

// One resource's icon and an amount of it.
class UIPrice : public VostrelUIBehaviour {
    CLASS(UIPrice, VostrelUIBehaviour);

public:
    Ref<Image> Icon;
    Ref<grellan::Text> Text;
    FIELDS(Icon, Text);

    // An amount of 0 is a surprise, and reads "?".
    void SetData(const Price& price);
    const std::optional<Price>& ToPrice() const { return _price; }

private:
    std::optional<Price> _price;
};

} // namespace grellan
