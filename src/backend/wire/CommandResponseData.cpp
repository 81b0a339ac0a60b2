/*
 * Guards registration under a record's own name: an empty or already registered name is refused
 * with a warning, so the first record keeps it.
 */
#include "backend/wire/CommandResponseData.h"

#include "framework/Log.h"

namespace grellan {

bool CommandDataConverter::IsFree(const std::string& name, const std::type_info& type)
{
    if (!name.empty() && !GetSubTypeCustomMapping().contains(name))
        return true;
    Log::Warning(fmt::format("Trying to add wrong type! {0} exception: {1}", TypeName(type),
                             name.empty() ? "Type is not CommandDataEnvelope!" : name + " is taken"));
    return false;
}

} // namespace grellan
