#pragma once

#include "host/scene/Component.h"

namespace grellan {

class Camera;
class Texture;

// Photographs an object with the camera beside it. The pictures are painted when they are first shown, so making one
// needs no graphics context.
class IconGenerator : public Component {
    CLASS(IconGenerator, Component);

public:
    // Destroys the object, which must be on a layer that the icon camera sees.
    static std::shared_ptr<Texture> GenerateIcon(const Ref<SceneObject>& obj, int width, int height, bool useOutline,
                                                 int outlineWidth);
    // A copy in one flat colour, which fills whatever can be seen through the original.
    static Ref<SceneObject> PrepareBackgroundObject(const Ref<SceneObject>& source);

    std::shared_ptr<Texture> PrepareObject(int width, int height, const Ref<SceneObject>& obj);
    std::shared_ptr<Texture> TakeSnapshot(Color backgroundColor, int width, int height);

private:
    Camera& camera();

    Ref<Camera> _camera;
};

} // namespace grellan
