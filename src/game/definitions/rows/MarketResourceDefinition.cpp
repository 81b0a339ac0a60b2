/*
 * Links a market row to the resources it sells and costs; an unknown id throws.
 */
#include "game/definitions/rows/MarketResourceDefinition.h"

#include "game/definitions/DefinitionsData.h"

namespace grellan {

void MarketResourceDefinition::Parse(const DefinitionsData& data)
{
    ResourceDefinition = &data.Resource(Resource);
    CostResourceDefinition = &data.Resource(CostResource);
}

} // namespace grellan
