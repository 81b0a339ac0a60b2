#pragma once

#include "host/widgets/Image.h"

namespace grellan {

// Shows one of several backgrounds.
class UIMultiColorBackground : public Component {
    CLASS(UIMultiColorBackground, Component);

public:
    std::vector<Ref<SceneObject>> Backgrounds;
    FIELDS(Backgrounds);

    void SetBackgroundIndex(int index);
};

// Paints a button's face and its shade in one of several pairs of colours.
class UIMultiColorButton : public Component {
    CLASS(UIMultiColorButton, Component);

public:
    std::vector<Color> ColorMain, ColorShade;
    Ref<Image> ImageBackground, ImageShade;
    FIELDS(ColorMain, ColorShade, ImageBackground, ImageShade);

    void SetColorProfile(int index);
};

// Paints an image in one of several colours.
class UIMultiColorImage : public Component {
    CLASS(UIMultiColorImage, Component);

public:
    Ref<grellan::Image> Image;
    std::vector<Color> Colors;
    FIELDS(Image, Colors);

    void SetColor(int index);
};

} // namespace grellan
