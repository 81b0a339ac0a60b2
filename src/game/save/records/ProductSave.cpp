/*
 * Finds the product's two rows by the same id, afresh at each call, so a changed ProductId takes
 * effect at once.
 */
#include "game/save/records/ProductSave.h"

#include "framework/App.h"
#include "game/definitions/Definitions.h"

namespace grellan {

const ProductDefinition& ProductSave::ProductDefinition() const
{
    return App::Definitions().GetProductDefinition(ProductId);
}

const ResourceDefinition& ProductSave::ResourceDefinition() const
{
    return App::Definitions().GetResourceDefinition(ProductId);
}

} // namespace grellan
