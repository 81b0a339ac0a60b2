#pragma once

#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class UIItemFieldSlot;
class UIProductSlot;
struct BuildingData;

// Keeps a drop target over every field, and shows them all while seeds or the sickle are carried.
class UIWorldFieldSlots : public VostrelBehaviour {
    CLASS(UIWorldFieldSlots, VostrelBehaviour);

public:
    Ref<UIItemFieldSlot> ItemTemplate;
    FIELDS(ItemTemplate);

    void DrawOverFields();
    void InstantiateItemOverField(const std::shared_ptr<BuildingData>& field);
    void ShowChilds();
    void HideChilds();

private:
    void RegisterEvents() override;
    void OnLoadingCompleted() override { DrawOverFields(); }
    void BuildingConstructionClaimed(const std::shared_ptr<BuildingData>& building);
    void ProductDragging(const Ref<UIProductSlot>& slot);
};

} // namespace grellan
