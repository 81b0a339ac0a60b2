#pragma once

#include <string>
#include <string_view>

namespace grellan {

// The hosts, credentials and keys that the run was given. None is built in; README.md lists their names.
class Configuration {
public:
    // Empty when the setting was not given.
    static std::string Get(std::string_view name);
    // A path on the host that the setting names; empty when it names none.
    static std::string Address(std::string_view hostSetting, std::string_view path);
    static void Set(std::string_view name, std::string value);
};

} // namespace grellan
