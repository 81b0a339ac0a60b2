#include "host/data/AssetStore.h"

#include "host/core/Files.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"
#include "host/data/Yaml.h"

namespace grellan {

namespace {

struct Store {
    std::vector<std::string> folders;
    std::unordered_map<std::string, Value> documents;
};

// Paths are built from ids in saves and tables, so they are not trusted.
bool StaysInside(const std::string& file)
{
    return !file.empty() && file.front() != '/' && !Contains(file, '\0') && !Contains(Split(file, '/'), "..");
}

} // namespace

const Value* AssetStore::FindYaml(const std::string& path)
{
    auto& documents = PerRun<Store>().documents;
    if (const auto found = documents.find(path); found != documents.end())
        return &found->second;
    const std::string file = path + ".yaml";
    const auto text = ReadFile(file);
    return text ? &documents.emplace(path, ParseYaml(*text, file)).first->second : nullptr;
}

std::optional<std::string> AssetStore::ReadFile(const std::string& file)
{
    const auto location = Locate(file);
    return location ? Files::Read(*location) : std::nullopt;
}

std::optional<std::string> AssetStore::Locate(const std::string& file)
{
    if (!StaysInside(file))
        return std::nullopt;
    for (const std::string& folder : PerRun<Store>().folders) {
        if (std::string location = fmt::format("{}/{}", folder, file); Files::Exists(location))
            return location;
    }
    return std::nullopt;
}

void AssetStore::AddFolder(std::string folder)
{
    auto& folders = PerRun<Store>().folders;
    folders.insert(folders.begin(), std::move(folder));
}

} // namespace grellan
