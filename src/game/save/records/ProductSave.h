#pragma once

#include "host/data/Fields.h"

namespace grellan {

struct ProductDefinition;
struct ResourceDefinition;

// One product in a queue, in a slot or on a shelf.
struct ProductSave {
    std::string ProductId;
    FIELDS(ProductId);

    const grellan::ProductDefinition& ProductDefinition() const;
    const grellan::ResourceDefinition& ResourceDefinition() const;
    void CopyFrom(const ProductSave& productSave) { ProductId = productSave.ProductId; }
};

} // namespace grellan
