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
    // A building's levels run from 0 to its top one, and each lights a count of its own: level 0 one star.
    void SetMaxLevel(int maxLevel) { SetMaxStars(maxLevel + 1); }

    void SetCurrentStars(int current);
    // Lights the next one, with a bump.
    void ProgressStar();

private:
    void OnCreated() override;

    std::vector<Ref<UIItemStar>> _stars;
};

} // namespace grellan
