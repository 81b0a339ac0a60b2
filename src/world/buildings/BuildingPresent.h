#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class BuildingBehaviour;
struct BuildingData;

// The gift box that stands in for a building until its construction is claimed.
class BuildingPresent : public VostrelBehaviour {
    CLASS(BuildingPresent, VostrelBehaviour);

public:
    void SetData(const Ref<BuildingBehaviour>& buildingBehaviour);
    void StartIntroAnimation() { Play("Intro"); }

private:
    void RegisterEvents() override;
    void LateTick() override;

    void BuildingSelected(const Ref<BuildingBehaviour>& building);
    void BuildingConstructionClaimed(const std::shared_ptr<BuildingData>& buildingData);
    void Play(const std::string& state);

    Ref<BuildingBehaviour> _buildingBehaviour;
};

} // namespace grellan
