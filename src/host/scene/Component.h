#pragma once

#include "host/core/Event.h"
#include "host/scene/SceneObject.h"

namespace grellan {

// A piece of behaviour on a scene object. Subclasses say CLASS(Name, Base) and list their scene data with FIELDS.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    const Class& GetClass() const { return *_class; }

    // A component is live, and ticks, while it is enabled and its object is active.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _live; }

    // Removes this component alone, at the end of the frame.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const
    {
        return _object->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return _object->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const
    {
        return _object->GetComponentInChildren<T>(include);
    }

protected:
    // Once, when its fields have been read or copied; also in templates and on inactive objects.
    virtual void OnAssembled() {}
    // Once, when its object is first active. Parents come before their children.
    virtual void OnCreated() {}
    // Whenever it becomes live, and whenever it stops being so.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // Once, before its first tick.
    virtual void OnStarted() {}
    // Once, if it was created. References to it and to its neighbours still hold.
    virtual void OnDestroyed() {}

    // For every created component, live or not, in the order of the tree.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Its own object got another parent; a child came, left, changed places or was switched on or off.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class TickList;
    friend class TreeAssembly;

    // Every frame, and again after routines and tweens. A component that overrides neither is soon no longer asked.
    virtual void Tick();
    virtual void LateTick();

    void RefreshActivity();
    void SetLive(bool live);
    void End();
    void Retire();

    // Places in the scene's tick lists
    static constexpr int Unlisted = -1;
    static constexpr int NeverTicks = -2;
    int _tickSlot = Unlisted;
    int _lateTickSlot = Unlisted;

    SceneObject* _object = nullptr;
    const Class* _class = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _ended = false;
    FIELDS(_enabled);
};

// Follows a reference of a scene file to the nearest object of that path that is suitable. See docs/scenes.md.
SceneObject& ResolveReference(const Value& reference, SceneObject& scope, bool (*suitable)(const SceneObject&),
                              const std::type_info& wanted);

// A reference means something only inside a scene: JSON holds an empty record in its place.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, const Reading& reading)
    {
        if (!reading.scope || value.IsNull())
            return;
        if constexpr (std::same_as<T, SceneObject>) {
            target = &ResolveReference(value, *reading.scope, nullptr, typeid(T));
        } else {
            const auto holdsOne = [](const SceneObject& object) { return bool(object.GetComponent<T>()); };
            target = ResolveReference(value, *reading.scope, holdsOne, typeid(T)).template GetComponent<T>();
        }
    }

    static Value Write(const Ref<T>&, const Writing&) { return Value::Map(); }

    static void Copy(Ref<T>& target, const Ref<T>& source, const Copying& copying)
    {
        using Kind = std::conditional_t<std::same_as<T, SceneObject>, SceneObject, Component>;
        const auto found = copying.counterparts.find(dynamic_cast<const Kind*>(source.Get()));
        target = found == copying.counterparts.end() ? source : Ref(static_cast<Kind*>(found->second)).template As<T>();
    }
};

} // namespace grellan
