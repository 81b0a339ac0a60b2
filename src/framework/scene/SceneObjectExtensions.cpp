/*
 * Walks the scene tree by parent links or by child index; a search for one object returns null
 * when nothing fits.
 */
#include "framework/scene/SceneObjectExtensions.h"

namespace grellan {

std::vector<Ref<SceneObject>> SceneObjectExtensions::GetAllParents(const SceneObject& self)
{
    std::vector<Ref<SceneObject>> parents;
    for (auto parent = self.Parent(); parent; parent = parent->Parent())
        parents.push_back(parent);
    return parents;
}

Ref<SceneObject> SceneObjectExtensions::FindInParent(const SceneObject& self, std::string_view name)
{
    const auto parent = self.Parent();
    // A null parent means that the top was passed without a match.
    return !parent || parent->Name() == name ? parent : FindInParent(*parent, name);
}

Ref<SceneObject> SceneObjectExtensions::GetCommonParent(const SceneObject& self, const SceneObject& other)
{
    const auto parent = self.Parent();
    // An ancestor that is other itself is passed over: if self is below other and other is below
    // root, the answer is root.
    return !parent || (parent != &other && other.IsWithin(*parent)) ? parent : GetCommonParent(*parent, other);
}

Ref<SceneObject> SceneObjectExtensions::FindInChildren(const SceneObject& self, std::string_view name)
{
    Ref<SceneObject> found;
    for (int i = 0; !found && i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        // A child's subtree is searched before its next sibling, so a deep match can win over a
        // shallow one.
        found = child.Name() == name ? Ref(&child) : FindInChildren(child, name);
    }
    return found;
}

} // namespace grellan
