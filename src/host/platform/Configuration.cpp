#include "host/platform/Configuration.h"

#include "host/core/Run.h"

#include <map>

namespace grellan {

namespace {

struct Given {
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace

std::string Configuration::Get(std::string_view name)
{
    const auto& values = PerRun<Given>().values;
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

void Configuration::Set(std::string_view name, std::string value)
{
    PerRun<Given>().values[std::string(name)] = std::move(value);
}

} // namespace grellan
