/*
 * Builds the list of cheat rows anew at each showing and ties the delete button to the reset.
 */
#include "ui/windows/settings/CheatsPopup.h"

#include "framework/App.h"
#include "framework/scene/TransformExtensions.h"
#include "game/definitions/Definitions.h"
#include "host/scene/Scene.h"
#include "ui/windows/settings/ResetProgress.h"

namespace grellan {

void CheatsPopup::OnCreated()
{
    Base::OnCreated();
    DeleteSaveButton->OnClick.Add(this, ResetProgressAndQuit);
}

void CheatsPopup::OnShown()
{
    // Without this, a second showing would list every resource twice.
    TransformExtensions::DestroyChildren(*RowsContainer);
    for (const ResourceDefinition& resource : App::Definitions().GetDefinitions().Resources)
        Instantiate(RowTemplate, RowsContainer)->SetData(resource);
}

} // namespace grellan
