/*
 * Fills a panel with a building's name, its price and a model turning about its vertical axis; the
 * small production panel only hides its icons.
 */
#include "ui/windows/factory/info/UIBuildingInfo.h"

#include "game/definitions/rows/BuildingDefinition.h"
#include "host/scene/Scene.h"
#include "ui/framework/UIBase.h"
#include "world/scenery/AutoRotate.h"

namespace grellan {

void UIBuildingInfo::SetData(const BuildingDefinition& definition)
{
    Caption->SetText(definition.DisplayName);
    PriceList->SetData(definition.Cost);
    // The first call has no model to remove. Later ones destroy the last, so that models don't
    // pile up in the container.
    if (_model)
        _model->Destroy();
    _model = Instantiate(Scene::LoadTemplate(definition.TemplatePathFull), BuildingContainer);
    _model->SetLocalScale(ModelScale);
    _model->AddComponent<AutoRotate>()->LocalRotation = {0, RotationSpeed, 0};
}

void UIBuildingProductionInfoSmall::SetData(const BuildingDefinition&)
{
    UIBase::HideElements(Input);
    UIBase::HideElements(Output);
}

} // namespace grellan
