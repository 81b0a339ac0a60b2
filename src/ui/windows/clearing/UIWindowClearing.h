#pragma once

#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

class Button;
class Image;
class Text;
struct Price;

// The base of the windows that clear something off the land: each names a price, and gives way to the town.
class UIWindowClearing : public UIWindowAnimated {
    CLASS(UIWindowClearing, UIWindowAnimated);

public:
    Ref<Button> ButtonCloseFullScreen;
    Ref<Image> ImageCostIcon;
    Ref<Text> TextCostAmount;
    FIELDS(ButtonCloseFullScreen, ImageCostIcon, TextCostAmount);

protected:
    void OnStarted() override;
    void BeforeOpen() override;

    void ShowCost(const Price& cost);
};

} // namespace grellan
