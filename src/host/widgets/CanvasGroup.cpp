/*
 * Merges the group into the placement that its object and everything below it inherit.
 */
#include "host/widgets/CanvasGroup.h"

#include "host/widgets/paint/Placement.h"

namespace grellan {

void CanvasGroup::Affect(Placement& placement) const
{
    // A group at 0.5 inside another at 0.5 shows at 0.25.
    placement.Alpha *= _alpha;
    placement.Grey |= _grey;
    placement.BlocksRaycasts &= _blocksRaycasts;
}

} // namespace grellan
