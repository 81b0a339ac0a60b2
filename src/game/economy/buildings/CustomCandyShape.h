#pragma once

#include "host/scene/Component.h"

namespace grellan {

class Sprite;

// One of the shapes in which a factory makes custom candy.
struct CustomCandyShape {
    // The last three material slots of its mesh take the ingredients' materials.
    Ref<SceneObject> ShapeTemplate;
    std::shared_ptr<Sprite> ShapeIcon;
    FIELDS(ShapeTemplate, ShapeIcon);

    // From the template of the building with this id.
    static const std::vector<CustomCandyShape>& AllOf(std::string_view building);
    static const CustomCandyShape& Of(std::string_view building, int index);
};

} // namespace grellan
