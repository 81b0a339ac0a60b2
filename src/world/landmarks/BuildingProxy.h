#pragma once

#include "framework/scene/ISelectable.h"
#include "host/animation/Animator.h"
#include "host/physics/Collider.h"
#include "world/bubbles/UIWorldInfoBubble.h"

namespace grellan {

class BuildingBehaviour;

// A second place to tap for a building that stands elsewhere, as a pool is for the bucket stand.
class BuildingProxy : public VostrelBehaviour, public ISelectable {
    CLASS(BuildingProxy, VostrelBehaviour);

public:
    // The definition id of what it stands for
    std::string Building;
    // The first is there while it is not selected, the other two while it is.
    Ref<Collider> ClickCollider, TriggerCollider;
    Ref<UIWorldInfoBubble> InfoBubble;
    // It opens once this is unlocked.
    std::string ProductId;
    Ref<Animator> SelectEffect;
    FIELDS(Building, ClickCollider, TriggerCollider, InfoBubble, ProductId, SelectEffect);

    void Select() override;
    bool SelectStartDrag() override { return false; }

private:
    void RegisterEvents() override;
    void OnLoadingCompleted() override;

    void BuildingSelected(const Ref<BuildingBehaviour>& building);
    void BuildingDeselected();
    void ShowSelected(bool selected);

    Ref<BuildingBehaviour> _buildingBehaviour;
    bool _isSelected = false;
};

} // namespace grellan
