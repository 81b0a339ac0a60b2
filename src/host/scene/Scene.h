#pragma once

#include "host/scene/Component.h"

namespace grellan {

class TickList;

// The run's tree of objects, and the lifecycle calls of its components.
class Scene {
public:
    // Builds the objects of a scene file. Throws, naming file and line, when the file is wrong.
    static Ref<SceneObject> Load(const std::string& path, const Ref<SceneObject>& parent = {});
    static Ref<SceneObject> Build(const Value& document, const Ref<SceneObject>& parent = {});

    // A template is a scene file built once and kept outside the scene, never active, to be copied by Instantiate.
    static Ref<SceneObject> FindTemplate(const std::string& path);
    static Ref<SceneObject> LoadTemplate(const std::string& path);

    // The nameless object above all that have no parent.
    static SceneObject& Root();
    static int ObjectCount();

    template <class T>
    static Ref<T> FindComponent(Include include = Include::ActiveOnly)
    {
        return Root().GetComponentInChildren<T>(include);
    }

    // For the host
    static void Tick();
    static void LateTick();
    static void EndFrame();
    static void Pause(bool paused);
    static void Quit();
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;
    struct State;

    static TickList& Ticks();
    static TickList& LateTicks();
    static void Enlist(Component& component);
    static void Dismiss(Component& component);
    static void StartNewcomers();
    static void TellEveryone(const auto& news);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void Bury(std::unique_ptr<SceneObject> object);
};

struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

// Copies a template or a live object with everything below it. References inside the copy point into the copy.
// It keeps the original's local pose, or takes the given one in the world, before any component is created.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {},
                             const std::optional<Pose>& pose = {});

// Copies the component's whole object and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = {}, const std::optional<Pose>& pose = {})
{
    return Instantiate(Ref(&original->Object()), parent, pose)->template GetComponent<T>();
}

} // namespace grellan
