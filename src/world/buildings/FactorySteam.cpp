/*
 * Starts or stops the particles only when the animator's enabled state has changed.
 */
#include "world/buildings/FactorySteam.h"

namespace grellan {

void FactorySteam::Tick()
{
    if (Machinery->IsEnabled() == _isPuffing)
        return;
    _isPuffing = !_isPuffing;
    if (_isPuffing)
        Puffs->Play();
    else
        Puffs->Stop();
}

} // namespace grellan
