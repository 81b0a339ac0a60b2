#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

// How much of a resource is needed and, if asked, how much of it is held. It does not follow later changes.
class UIResourceRequirement : public VostrelUIBehaviour {
    CLASS(UIResourceRequirement, VostrelUIBehaviour);

public:
    Ref<Text> CountText;
    Ref<Image> IconImage;
    Ref<Image> CheckImage;
    FIELDS(CountText, IconImage, CheckImage);

    std::string ResourceId;
    int Count = 0;

    void SetData(const std::string& resourceId, int count, bool showActualResourceValue);
    // With a picture of the caller's; leaves ResourceId and Count alone.
    void SetData(const std::string& resourceId, std::shared_ptr<Sprite> icon, int count, bool showActualResourceValue);
};

} // namespace grellan
