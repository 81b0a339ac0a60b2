#pragma once

#include "ui/widgets/popups/UIPopup.h"
#include "ui/windows/settings/CheatResourceRow.h"

namespace grellan {

// A row for every resource of the game, to help oneself from.
class CheatsPopup : public UIPopup {
    CLASS(CheatsPopup, UIPopup);

public:
    Ref<CheatResourceRow> RowTemplate;
    Ref<SceneObject> RowsContainer;
    Ref<Button> DeleteSaveButton;
    FIELDS(RowTemplate, RowsContainer, DeleteSaveButton);

private:
    void OnCreated() override;
    void OnShown() override;
};

} // namespace grellan
