/*
 * Keeps the settings in a map that belongs to the current run; reading a missing name adds no
 * entry.
 */
#include "host/platform/Configuration.h"

#include "host/core/Run.h"

#include <map>

namespace grellan {

namespace {

struct Given {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace

std::string Configuration::Get(std::string_view name)
{
    const auto& values = PerRun<Given>().values;
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

std::string Configuration::Address(std::string_view hostSetting, std::string_view path)
{
    std::string host = Get(hostSetting);
    // The path brings its own slash: "host/" and "/a" give "host/a".
    if (host.ends_with('/'))
        host.pop_back();
    return host.empty() ? host : host.append(path);
}

void Configuration::Set(std::string_view name, std::string value)
{
    PerRun<Given>().values[std::string(name)] = std::move(value);
}

} // namespace grellan
