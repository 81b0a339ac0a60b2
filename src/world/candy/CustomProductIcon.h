#pragma once

#include "host/scene/Component.h"

namespace grellan {

class Image;
class Texture;

// Makes the icons of custom candies. As a component it is a showcase of random ones.
class CustomProductIcon : public Component {
    CLASS(CustomProductIcon, Component);

public:
    std::vector<Ref<Image>> targetImages;
    FIELDS(targetImages);

    static std::shared_ptr<Texture> MakeCustomProductIcon(const std::string& templateName, const std::string& resId1,
                                                          const std::string& resId2, const std::string& resId3);
    static std::shared_ptr<Texture> MakeCustomProductIcon(const Ref<SceneObject>& shape, const std::string& resId1,
                                                          const std::string& resId2, const std::string& resId3);

    void GenerateRandomIcons();
    ACTIONS(GenerateRandomIcons);
};

} // namespace grellan
