/*
 * Turns the names in tutorial rows into scene objects, first among the visual elements and then by
 * a search through the whole scene. A name that neither way finds gives null, which the caller has
 * to handle.
 */
#include "tutorial/elements/Find.h"

#include "framework/Log.h"
#include "framework/scene/SceneObjectExtensions.h"
#include "framework/scene/VisualElement.h"
#include "host/scene/Scene.h"

namespace grellan {

Ref<SceneObject> Find::FindVisualElement(const std::string& name)
{
    if (const auto element = VisualElement::Get(name))
        return &element->Object();
    Log::Warning("Could not find visual element " + name + ", fallback to full object search");
    return FindSceneObject(name);
}

Ref<SceneObject> Find::FindSceneObject(const std::string& name)
{
    // With duplicate names, the first root that holds a match wins.
    for (const auto& root : Scene::Root().Children()) {
        if (const auto found = SceneObjectExtensions::FindInChildren(*root, name))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> Find::GetArrowUIHolder()
{
    const auto holder = FindVisualElement("TutorialArrowHolder");
    if (!holder)
        Log::Warning("ShowArrowTutorialAction.GetArrowUIHolder is missing TutorialArrowHolder object");
    return holder;
}

} // namespace grellan
