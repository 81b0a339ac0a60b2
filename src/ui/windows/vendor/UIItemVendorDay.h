#pragma once

#include "host/widgets/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/looks/MultiColor.h"

namespace grellan {

// One cell in a row of vendor days. No window shows such a row at present.
class UIItemVendorDay : public UIBase {
    CLASS(UIItemVendorDay, UIBase);

public:
    Ref<UIMultiColorImage> ImageHeader;
    Ref<Text> TextDayNumber;
    Ref<SceneObject> VisualDone, VisualNotDone, VisualToday, VisualStar, WrapperInfo, WrapperEmpty;
    FIELDS(ImageHeader, TextDayNumber, VisualDone, VisualNotDone, VisualToday, VisualStar, WrapperInfo, WrapperEmpty);

    void ResetVisual();
    void SetTextNumber(int number) { TextDayNumber->SetText(number); }

    // Each of these starts from ResetVisual.
    void SetToday();
    void SetCompletedState(bool state);
    void SetLast();
    void SetUpcoming();
};

} // namespace grellan
