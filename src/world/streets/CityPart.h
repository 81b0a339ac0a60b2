#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

// A street that opens with the player's level. Its own object is what the street looks like until then.
class CityPart : public VostrelBehaviour {
    CLASS(CityPart, VostrelBehaviour);

public:
    std::string Id;
    // What is there once it has opened.
    std::vector<Ref<SceneObject>> Objects;
    FIELDS(Id, Objects);

    void SetIsUnlocked(bool isUnlocked);

private:
    void OnCreated() override;
    void ShowObjects(bool shown);
};

} // namespace grellan
