/*
 * Declares a shape button that keeps only the index of its shape, not the shape itself.
 */
#pragma once

#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "ui/framework/UIBase.h"

namespace grellan {

struct CustomCandyShape;

// The button of one of the factory's shapes.
class UIItemCustomCandyShape : public UIBase {
    CLASS(UIItemCustomCandyShape, UIBase);

public:
    Ref<Image> ImageShape;
    Ref<Button> ButtonSelectShape;
    FIELDS(ImageShape, ButtonSelectShape);

    void SetShape(int index, const CustomCandyShape& shape);

private:
    void OnCreated() override { ButtonSelectShape->OnClick.Add(this, &Self::OnShapeSelect); }
    void OnShapeSelect();

    // Position in the factory's list of shapes; it stays 0, the first one, until SetShape is
    // called.
    int _shapeIndex = 0;
};

} // namespace grellan
