#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class CityPart;

// Opens the streets below it as the player reaches their levels.
class CityPartsManager : public VostrelBehaviour {
    CLASS(CityPartsManager, VostrelBehaviour);

public:
    void RegisterRegion(Ref<CityPart> cityPart) { _cityParts.push_back(std::move(cityPart)); }

private:
    void RegisterEvents() override;
    void OnLoadingCompleted() override { Refresh(); }
    void Refresh();

    std::vector<Ref<CityPart>> _cityParts;
};

} // namespace grellan
