/*
 * Resets the saved progress first and requests the quit only after that.
 */
#include "ui/windows/settings/ResetProgress.h"

#include "game/save/VostrelGameSave.h"
#include "host/platform/Device.h"

namespace grellan {

void ResetProgressAndQuit()
{
    App::GameSave().ResetProgress();
    Device::RequestQuit();
}

} // namespace grellan
