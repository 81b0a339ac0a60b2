/*
 * Pairs up the removal cost and resolves its resource; an unknown id throws.
 */
#include "game/definitions/rows/BlockerDefinition.h"

#include "game/definitions/DefinitionsData.h"

namespace grellan {

void BlockerDefinition::Parse(const DefinitionsData& data)
{
    RemoveCost = {RemoveCost1Id, RemoveCost1Amount};
    RemoveCostDefinition = &data.Resource(RemoveCost1Id);
}

} // namespace grellan
