#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/tween/Ease.h"

namespace grellan {

class UIBox;

// A conveyor: boxes appear at its first stop and move up whenever the next stop is free. Only a filled box enters the
// last.
class UIBuildingInfoBoxAnimation : public VostrelUIBehaviour {
    CLASS(UIBuildingInfoBoxAnimation, VostrelUIBehaviour);

public:
    Ref<UIBox> UIBoxTemplate;
    Ease BoxMoveEase = Ease::Linear;
    // Units a second, for leaving each stop.
    std::vector<float> BoxMoveSpeed;
    std::vector<Ref<SceneObject>> BoxPositions;
    FIELDS(UIBoxTemplate, BoxMoveEase, BoxMoveSpeed, BoxPositions);

private:
    void Tick() override;
    bool IsTaken(int position) const;
    bool IsLast(int position) const { return position == std::ssize(BoxPositions) - 1; }
    bool CanMoveOn(const UIBox& box) const;
    void AddBox();
    void MoveOn(UIBox& box);

    std::vector<Ref<UIBox>> _boxes;
};

} // namespace grellan
