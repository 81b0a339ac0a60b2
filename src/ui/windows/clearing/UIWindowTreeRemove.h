#pragma once

#include "ui/windows/clearing/UIWindowClearingTool.h"

namespace grellan {

class BuildingBehaviour;

// Answers every tap on a fruit tree: a ripe one is picked without ado, and a spent one may be felled.
class UIWindowTreeRemove : public UIWindowClearingTool {
    CLASS(UIWindowTreeRemove, UIWindowClearingTool);

private:
    void OnStarted() override;
    void BuildingSelected(const Ref<BuildingBehaviour>& building);

    void Remove(const Price& tools) override;
    void Buy(const Price& tools, const Price& gems) override;

    Ref<BuildingBehaviour> _buildingBehaviour;
};

} // namespace grellan
