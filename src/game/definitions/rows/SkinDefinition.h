#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

enum class SkinCategory { Head, Body };

// Something for a minion to wear; its id is also a resource.
struct SkinDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Skins";

    std::string Id;
    std::string Category;
    std::string Model;
    std::string Cost1Id;
    int Cost1Amount = 0;
    FIELDS(Id, Category, Model, Cost1Id, Cost1Amount);

    SkinCategory ParsedCategory = SkinCategory::Head;

    void Parse(const DefinitionsData& data) override;
};

} // namespace grellan
