#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"

namespace grellan {

enum class SlotStatus { None, Enabled, Disabled };

// A parcel that shows one product or none, in a queue strip or on a conveyor.
class UIBox : public VostrelUIBehaviour {
    CLASS(UIBox, VostrelUIBehaviour);

public:
    bool IsEmpty = true;
    bool IsMoving = false;
    bool IsProducing = false;
    bool IsFinished = false;
    int PositionIndex = 0;
    Ref<Image> BgImage, IconStamp, Icon;
    std::string ProductId;
    FIELDS(IsEmpty, IsMoving, IsProducing, IsFinished, PositionIndex, BgImage, IconStamp, Icon, ProductId);

    void SetProduct(std::string productId);
    void SetEnabled(bool isEnabled) { _status = isEnabled ? SlotStatus::Enabled : SlotStatus::Disabled; }
    SlotStatus Status() const { return _status; }

private:
    SlotStatus _status = SlotStatus::None;
};

} // namespace grellan
