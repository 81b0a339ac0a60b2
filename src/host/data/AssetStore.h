#pragma once

#include "host/core/Run.h"
#include "host/core/TypeName.h"
#include "host/data/Value.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace grellan {

// An asset type loads itself: `static std::shared_ptr<T> Load(const std::string& path)`, null when nothing is there.
template <class T>
concept Asset = requires(const std::string& path)
{
    T::Load(path);
};

// The packaged files. A path is relative to the asset folder and cannot lead out of it.
class AssetStore {
public:
    // Assets, by path without extension, loaded once per run.
    template <Asset T>
    static std::shared_ptr<T> Find(const std::string& path)
    {
        if (path.empty())
            return nullptr;
        auto& loaded = PerRun<Cache<T>>().assets;
        if (const auto found = loaded.find(path); found != loaded.end())
            return found->second;
        auto asset = T::Load(path);
        return loaded[path] = std::move(asset);
    }

    // The same, but a missing asset is an error.
    template <Asset T>
    static std::shared_ptr<T> Load(const std::string& path)
    {
        if (auto asset = Find<T>(path))
            return asset;
        throw Error("There is no {} at \"{}\"", TypeName<T>(), path);
    }

    // The parsed "<path>.yaml", kept for the run; null when there is none.
    static const Value* FindYaml(const std::string& path);

    // Files, by path with extension.
    static bool Exists(const std::string& file) { return Locate(file).has_value(); }
    static std::optional<std::string> ReadFile(const std::string& file);
    // Where the file is on this machine, for libraries that open it themselves.
    static std::optional<std::string> Locate(const std::string& file);

    // A folder added later hides files of the same name in earlier ones.
    static void AddFolder(std::string folder);

private:
    template <class T>
    struct Cache {
        std::unordered_map<std::string, std::shared_ptr<T>> assets;
    };
};

} // namespace grellan
