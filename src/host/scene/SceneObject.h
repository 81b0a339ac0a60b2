#pragma once

#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "host/scene/Layer.h"

#include <span>

namespace grellan {

class Component;

enum class Include { ActiveOnly, Inactive };
// Which of the two stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

// A named place in the scene's tree: a transform, some components and some children. Its parent owns it.
class SceneObject final : public Tracked {
public:
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Identity
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    // An object is active when its own flag and those of all its ancestors are set.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    // Destroy waits for the end of the frame; DestroyNow does not.
    void Destroy();
    void DestroyNow();
    bool IsDoomed() const { return _doomed; }

    // Tree
    Ref<SceneObject> Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    // A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The nearest descendant whose path ends like this ("Header/Title"); steps in between may be left out.
    Ref<SceneObject> Find(std::string_view path) const;
    bool MatchesPath(std::string_view path) const;

    // Visits this object and its descendants, parents first. The visitor must not change the tree.
    void Visit(Include include, const auto& visit)
    {
        visit(*this);
        for (const auto& child : _children) {
            if (include == Include::Inactive || child->_activeSelf)
                child->Visit(include, visit);
        }
    }

    // Pose relative to the parent
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { Change(_localPosition, position); }
    void SetLocalRotation(Quat rotation) { Change(_localRotation, rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { Change(_localScale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Pose in the world
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

    // Between the two
    const Mat4& LocalToWorld() const
    {
        if (_moved)
            UpdateWorldMatrix();
        return _localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Differs from its last reading whenever the world matrix does.
    std::uint32_t PoseVersion() const { return _poseVersion + (_moved ? 1 : 0); }

    // Components. T may be a base class or an interface. Searches begin with this object.
    template <class T>
    Ref<T> AddComponent()
    {
        static_assert(Reflect::NamesItsBase<T>(), "A component needs its own CLASS line");
        return static_cast<T*>(&AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const Class& type);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return {match, LifetimeOf(*component)};
        }
        return {};
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const
    {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            if (include == Include::Inactive || _children[i]->_activeSelf)
                found = _children[i]->GetComponentInChildren<T>(include);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly)
    {
        std::vector<Ref<T>> found;
        Visit(include, [&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.emplace_back(match, LifetimeOf(*component));
            }
        });
        return found;
    }

private:
    friend class Component;
    friend class Scene;
    friend class TreeAssembly;

    explicit SceneObject(std::string name);

    template <class T>
    void Change(T& part, const T& value)
    {
        if (part == value)
            return;
        part = value;
        if (!_moved)
            MarkMoved();
    }

    static const Life& LifetimeOf(const Component& component);
    void MarkMoved();
    void UpdateWorldMatrix() const;

    // Changes of structure that tell no component; the public operations do that afterwards.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const Class& type);

    void Tell(void (Component::*news)());
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    Vec3 _localPosition{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _dying = false;
    Layer _layer;
    mutable std::uint32_t _poseVersion = 0;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable Mat4 _localToWorld{1};
    std::string _name;
};

} // namespace grellan
