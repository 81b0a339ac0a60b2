#include "host/data/EnumNames.h"

#include "host/core/Lists.h"
#include "host/core/Strings.h"

namespace grellan {

std::optional<int> detail::FindEnumName(std::span<const std::string_view> names, std::string_view name)
{
    for (int value = 0; value < Count(names); ++value) {
        if (!name.empty() && EqualsIgnoringCase(names[value], name))
            return value;
    }
    return std::nullopt;
}

} // namespace grellan
