#pragma once

#include <string>
#include <string_view>

namespace grellan {

// The hosts, credentials and keys that the run was given. None is built in; README.md lists their names.
class Configuration {
public:
    // Empty when the setting was not given.
    static std::string Get(std::string_view name);
    static void Set(std::string_view name, std::string value);
};

} // namespace grellan
