/*
 * Maps the category text to the enum: "Clothing" gives Body, while anything else keeps the default
 * Head, with a log line unless it is "Accessories".
 */
#include "game/definitions/rows/SkinDefinition.h"

#include "host/core/Logger.h"

namespace grellan {

void SkinDefinition::Parse(const DefinitionsData&)
{
    if (Category == "Clothing")
        ParsedCategory = SkinCategory::Body;
    else if (Category != "Accessories")
        Logger::Info("Skin category parse error for: [" + Category + "]");
}

} // namespace grellan
