#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

class Sprite;

// Anything that the player can hold an amount of.
struct ResourceDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Resources";

    std::string Id;
    std::string Name;
    std::string ResourceType;
    std::string Icon;
    std::string BgColor;
    // Whether it takes room in the storage.
    bool Storage = false;
    int GemCost = 0;
    bool UsedInCustomProduct = false;
    std::string CustomProductMaterial, CustomProductObject;
    bool UseFlyUI = false;
    FIELDS(Id, Name, ResourceType, Icon, BgColor, Storage, GemCost, UsedInCustomProduct, CustomProductMaterial,
           CustomProductObject, UseFlyUI);

    Color BgColorParsed{0, 0, 0, 0};

    // Loaded, or for a custom candy made, when first asked for, since a run shows only some of the icons.
    std::shared_ptr<Sprite> IconParsed() const;

    void Parse(const DefinitionsData& data) override;

    // The picture of a custom candy, which has no file.
    mutable std::shared_ptr<Sprite> RenderedIcon;
};

} // namespace grellan
