/*
 * Links a minion's price to its resource row; an unknown id throws.
 */
#include "game/definitions/rows/MinionUnlockDefinition.h"

#include "game/definitions/DefinitionsData.h"

namespace grellan {

void MinionUnlockDefinition::Parse(const DefinitionsData& data)
{
    CostDefinition = &data.Resource(CostResource);
}

} // namespace grellan
