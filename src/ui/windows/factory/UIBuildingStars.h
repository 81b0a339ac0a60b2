#pragma once

#include "host/scene/Component.h"
#include "ui/widgets/prices/UIItemStar.h"

namespace grellan {

// A building's level as a row of stars.
class UIBuildingStars : public Component {
    CLASS(UIBuildingStars, Component);

public:
    Ref<UIItemStar> ItemStarTemplate;
    bool InstantiateOnStart = false;
    int MaxStars = 0;
    FIELDS(ItemStarTemplate, InstantiateOnStart, MaxStars);

    // Both leave every star off.
    void InstantiateStars();
    void SetMaxStars(int maxStars);

    void SetCurrentStars(int current);
    // Lights the next one, with a bump.
    void ProgressStar();

private:
    void OnCreated() override;

    std::vector<Ref<UIItemStar>> _stars;
};

} // namespace grellan
