/*
 * Lists, switches and destroys an object's direct children. Calls that change activity return the
 * object they were given, so that they can be chained.
 */
#include "framework/scene/TransformExtensions.h"

namespace grellan {

namespace {

SceneObject& SetChildrenActive(SceneObject& parent, bool active)
{
    for (const auto& child : parent.Children()) {
        if (child)
            child->SetActive(active);
    }
    return parent;
}

} // namespace

std::vector<Ref<SceneObject>> TransformExtensions::GetChilds(const SceneObject& parent)
{
    // The caller gets its own list, which does not follow later changes to the parent.
    return parent.Children();
}

SceneObject& TransformExtensions::Show(SceneObject& object)
{
    object.SetActive(true);
    return object;
}

SceneObject& TransformExtensions::ShowChilds(SceneObject& parent)
{
    return SetChildrenActive(parent, true);
}

SceneObject& TransformExtensions::HideChilds(SceneObject& parent)
{
    return SetChildrenActive(parent, false);
}

void TransformExtensions::DestroyChildren(SceneObject& parent)
{
    for (const auto& child : parent.Children())
        child->Destroy();
}

} // namespace grellan
