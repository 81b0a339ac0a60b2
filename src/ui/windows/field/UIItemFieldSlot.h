#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class BuildingBehaviour;
class BuildingBehaviourData;
class UIProductSlot;
struct BuildingData;
struct Production;

// Lies on one field, and plants or harvests it as the pointer passes over.
class UIItemFieldSlot : public VostrelBehaviour {
    CLASS(UIItemFieldSlot, VostrelBehaviour);

public:
    Ref<SceneObject> ImageRaycast;
    // Lit while what the player carries can do something here.
    Ref<SceneObject> Highlight;
    FIELDS(ImageRaycast, Highlight);

    void SetData(const std::shared_ptr<BuildingData>& field);

private:
    void RegisterEvents() override;
    void OnActivated() override;
    void OnDeactivated() override;

    bool IsIdleUnderPointer() const;
    void ProductDragging(const Ref<UIProductSlot>& slot);
    void FieldSickleDragging();
    void BuildingMoveConfirmed(const Ref<BuildingBehaviourData>& data);
    void BuildingDestroyed(const std::shared_ptr<BuildingData>& building);

    Ref<BuildingBehaviour> _building;
    std::shared_ptr<Production> _production;
};

} // namespace grellan
