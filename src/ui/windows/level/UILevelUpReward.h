#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

struct PlayerLevelDefinition;

// One thing that a level brings: a picture with a name or an amount.
class UILevelUpReward : public VostrelUIBehaviour {
    CLASS(UILevelUpReward, VostrelUIBehaviour);

public:
    // In place of an amount, to show the resource's name.
    static constexpr int NoAmount = -1;

    Ref<grellan::Image> Image;
    Ref<grellan::Text> Text;
    FIELDS(Image, Text);

    std::string ResourceId;
    int Amount = 0;

    void SetData(std::shared_ptr<Sprite> image, const std::string& name);
    void SetResourceById(const std::string& resourceId, int amount);

    // What a level unlocks is counted through its buildings, then its products.
    static int UnlockCount(const PlayerLevelDefinition& level);
    void SetUnlock(const PlayerLevelDefinition& level, int index);
};

} // namespace grellan
