#pragma once

#include "host/core/DateTime.h"
#include "host/widgets/Text.h"
#include "ui/framework/windows/UIWindow.h"

namespace grellan {

// Tells the player, from the start until they close it, that the last save was damaged or missing and that the town
// went back to the save before, and when that was.
class UIDamagedSaveNotice : public UIWindow {
    CLASS(UIDamagedSaveNotice, UIWindow);

public:
    Ref<grellan::Text> Text;
    FIELDS(Text);

    // "today at 14:05", "yesterday at 09:30", "on 3 March at 18:00", in the player's own time.
    static std::string WhenSaved(DateTime saved, DateTime now);

private:
    void OnCreated() override;
    void LoadingCompleted();
};

} // namespace grellan
