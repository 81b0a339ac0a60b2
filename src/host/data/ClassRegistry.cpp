#include "host/data/ClassRegistry.h"

#include "host/core/Run.h"

namespace grellan {

namespace {

struct Registered {
    std::vector<const Class*> inOrder;
    std::unordered_map<std::string_view, const Class*> byName;
};

} // namespace

void ClassRegistry::Add(const Class& added)
{
    Registered& registered = PerRun<Registered>();
    const auto [entry, isNew] = registered.byName.emplace(added.name, &added);
    if (isNew)
        registered.inOrder.push_back(&added);
    else if (entry->second != &added)
        throw Error("Two classes are named {}", added.name);
}

const Class* ClassRegistry::Find(std::string_view name)
{
    const auto& byName = PerRun<Registered>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::span<const Class* const> ClassRegistry::All()
{
    return PerRun<Registered>().inOrder;
}

} // namespace grellan
