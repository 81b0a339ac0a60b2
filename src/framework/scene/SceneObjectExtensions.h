#pragma once

#include "host/scene/Component.h"

namespace grellan {

// Searches of the scene's tree. Unless it says otherwise, a search leaves out the object that it starts from.
namespace SceneObjectExtensions {

// Upwards, nearest first
std::vector<Ref<SceneObject>> GetAllParents(const SceneObject& self);
Ref<SceneObject> FindInParent(const SceneObject& self, std::string_view name);
Ref<SceneObject> GetCommonParent(const SceneObject& self, const SceneObject& other);

template <class T>
Ref<T> GetComponentInParentCustom(const SceneObject& self)
{
    const auto parent = self.Parent();
    return parent ? parent->GetComponentInParent<T>() : nullptr;
}

// Downwards, depth first
Ref<SceneObject> FindInChildren(const SceneObject& self, std::string_view name);

// Downwards, level by level
template <class T>
Ref<T> GetComponentInChildrenBFS(const Component& start, bool includeInactive = false, bool includeSelf = true)
{
    std::vector<const SceneObject*> toScan{&start.Object()};
    for (std::size_t next = 0; next < toScan.size(); ++next) {
        const SceneObject& object = *toScan[next];
        if (const auto found = object.GetComponent<T>(); found && (next > 0 || includeSelf))
            return found;
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (includeInactive || object.Child(i).IsActiveSelf())
                toScan.push_back(&object.Child(i));
        }
    }
    return {};
}

} // namespace SceneObjectExtensions

} // namespace grellan
