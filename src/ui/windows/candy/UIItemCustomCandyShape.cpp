/*
 * Shows the icon of one shape and, on a click, passes the index it was given to the candy window
 * around it.
 */
#include "ui/windows/candy/UIItemCustomCandyShape.h"

#include "game/economy/buildings/CustomCandyShape.h"
#include "ui/windows/candy/UIWindowCustomCandy.h"

namespace grellan {

void UIItemCustomCandyShape::SetShape(int index, const CustomCandyShape& shape)
{
    _shapeIndex = index;
    ImageShape->SetSprite(shape.ShapeIcon);
}

void UIItemCustomCandyShape::OnShapeSelect()
{
    GetUIParent<UIWindowCustomCandy>()->SelectShape(_shapeIndex);
}

} // namespace grellan
