#pragma once

#include <string>
#include <string_view>

namespace grellan {

// The address that a setting names, as it may be used: empty when the setting names none or is refused.
// An address that the requests cannot read is refused. So, while discovery is https (or cannot be read), is one on
// plain http elsewhere than this machine that would carry the session's secrets or the device id (`carriesSecrets`),
// or that has a query or a user part of its own, which may hold a password. A refused setting is forgotten, with an
// error that names it and shows the address without its user part.
std::string UsableAddress(std::string_view setting, const std::string& address, bool carriesSecrets);

} // namespace grellan
