/*
 * Loads assets on first request and answers from a cache afterwards. GetAsset looks in _objects,
 * calls Load for a new path, and has Remember store the result, found or not. Load picks the
 * source by type: a scene template, a component of a template, or the asset store.
 */
#pragma once

#include "framework/startup/AppExtension.h"
#include "host/scene/Scene.h"
#include "host/widgets/Sprite.h"

#include <any>

namespace grellan {

// Packaged things by path, without extension. A path that leads nowhere warns once, and the game goes on without.
class Assets : public AppExtension {
    CLASS(Assets, AppExtension);

public:
    // Templates and their components are held by Ref, everything else by shared_ptr.
    template <class T>
    using Handle = std::conditional_t<std::derived_from<T, Tracked>, Ref<T>, std::shared_ptr<T>>;

    std::shared_ptr<Sprite> DefaultSprite;
    FIELDS(DefaultSprite);

    void Initialize(CompletionCallback onComplete, FailureCallback) override { onComplete(); }

    template <class T>
    Handle<T> GetAsset(const std::string& path, Handle<T> defaultValue = {})
    {
        if (path.empty())
            return defaultValue;
        if (!_objects.contains(path)) {
            const Handle<T> loaded = Load<T>(path);
            // A null handle becomes an empty any, since an any that holds a null handle would
            // still count as having a value.
            Remember(path, loaded ? std::any(loaded) : std::any());
        }
        const std::any& entry = _objects.at(path);
        if (!entry.has_value())
            return defaultValue;
        // The cast wants the exact type first stored: a path loaded as a SceneObject and then
        // asked for as a Sprite ends in the error below.
        if (const auto* asset = std::any_cast<Handle<T>>(&entry))
            return *asset;
        throw Error("The asset at \"{}\" is no {}", path, TypeName<T>());
    }

    std::shared_ptr<Sprite> GetSpriteAsset(const std::string& path);

private:
    template <class T>
    static Handle<T> Load(const std::string& path)
    {
        if constexpr (std::same_as<T, SceneObject>) {
            return Scene::FindTemplate(path);
        } else if constexpr (std::derived_from<T, Component>) {
            const auto root = Scene::FindTemplate(path);
            return root ? root->GetComponent<T>() : nullptr;
        } else {
            return AssetStore::Find<std::remove_const_t<T>>(path);
        }
    }

    void Remember(const std::string& path, std::any asset);

    // An empty any marks a path already known to lead nowhere.
    std::unordered_map<std::string, std::any> _objects;
};

} // namespace grellan
