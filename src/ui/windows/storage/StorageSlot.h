#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

// One kind of goods in the storage.
class StorageSlot : public VostrelUIBehaviour {
    CLASS(StorageSlot, VostrelUIBehaviour);

public:
    // In place of an amount, to show what the player holds.
    static constexpr int HeldAmount = -1;

    Ref<Image> Icon;
    Ref<Text> CountText;
    Ref<grellan::Button> Button;
    FIELDS(Icon, CountText, Button);

    Event<StorageSlot&> OnClicked;

    void SetData(std::string resourceId, int amount);
    const std::string& ResourceId() const { return _resourceId; }

private:
    void OnCreated() override;

    std::string _resourceId;
};

} // namespace grellan
