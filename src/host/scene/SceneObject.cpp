/*
 * Maintains the scene's tree, in which each parent owns its children, along with the poses,
 * activity and components of its objects. Adopt, Detach and Attach change the structure silently;
 * the public operations call them first, then tell the components concerned and refresh activity.
 * World matrices are cached: a change marks the branch, and LocalToWorld computes on demand. An
 * object whose _moved is set has only marked descendants, which Change and MarkMoved rely on to
 * stop early.
 */
#include "host/scene/SceneObject.h"

#include "host/core/Logger.h"
#include "host/data/ClassRegistry.h"
#include "host/scene/Scene.h"

#include <glm/matrix.hpp>

namespace grellan {

namespace {

// An axis scaled to nothing cannot be divided back; zero is as good an answer as any.
Vec3 Unscale(Vec3 vector, Vec3 scale)
{
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

std::string_view TakeLastStep(std::string_view& path)
{
    const auto slash = path.rfind('/');
    const std::string_view step = path.substr(slash + 1);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    return step;
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    SceneObject& home = parent ? *parent : Scene::Root();
    SceneObject& object = home.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object._layer = home._layer;
    object._active = home._active;
    home.Tell(&Component::OnChildrenChanged);
    return &object;
}

std::string SceneObject::Path() const
{
    const auto parent = Parent();
    return parent ? parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active || !_parent)
        return;
    _parent->Tell(&Component::OnChildrenChanged);
    RefreshActivity();
}

void SceneObject::Destroy()
{
    if (!std::exchange(_doomed, true))
        Scene::DestroyLater(*this);
}

void SceneObject::DestroyNow()
{
    if (_dying)
        return;
    // Marked before any component hears of it, so that a DestroyNow called from End on any marked
    // object returns at once.
    Visit(Include::Inactive, [](SceneObject& object) { object._doomed = object._dying = true; });
    for (const auto& component : GetComponentsInChildren<Component>(Include::Inactive)) {
        if (component)
            component->End();
    }
    // Nothing in the branch retires or expires here until the End calls are through, so the
    // components can still reach each other while they end.
    Visit(Include::Inactive, [](SceneObject& object) {
        for (const auto& component : object._components)
            component->Retire();
        object._active = false;
        object.Expire();
    });
    // Read first, since Detach clears _parent. Bury keeps the object's memory until EndFrame, so
    // calls still running on it stay valid.
    SceneObject* parent = _parent;
    Scene::Bury(Detach());
    if (!parent->_dying)
        parent->Tell(&Component::OnChildrenChanged);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    SceneObject& home = parent ? *parent : Scene::Root();
    if (&home == _parent || _dying)
        return;
    if (home.IsWithin(*this))
        throw Error("{} cannot become a child of {}", Path(), home.Path());

    // Taken before the move, as the world pose depends on the parent.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    SceneObject& oldHome = *_parent;
    home.Adopt(Detach());
    Tell(&Component::OnParentChanged);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under a home scaled by 4 gives 0.5.
        SetLocalScale(Unscale(scale, home.Scale()));
    }
    oldHome.Tell(&Component::OnChildrenChanged);
    home.Tell(&Component::OnChildrenChanged);
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    // From the back, where the short-lived objects are.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this)
        --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index)
{
    SceneObject& home = *_parent;
    // Detached first, so the index counts only the siblings: in A B C, moving A to 2 leaves B C
    // and inserts at the end. Adopt is not needed, since the parent and thus the world pose stay
    // the same.
    auto self = Detach();
    _parent = &home;
    home._children.insert(home._children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
    home.Tell(&Component::OnChildrenChanged);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    // Breadth first, so the nearest match wins. The object itself is never a result.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->MatchesPath(path))
                return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

bool SceneObject::MatchesPath(std::string_view path) const
{
    if (!path.ends_with(_name) || TakeLastStep(path) != _name)
        return false;
    // Climbs towards the root and takes a step off the path whenever a name fits. For
    // Menu/Header/Row/Title, "Header/Title" loses Title, passes over Row and loses Header, leaving
    // nothing, so it matches.
    for (const SceneObject* above = _parent; above && !path.empty(); above = above->_parent) {
        if (std::string_view rest = path; TakeLastStep(rest) == above->_name)
            path = rest;
    }
    return path.empty();
}

Quat SceneObject::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::Scale() const
{
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    // The conjugate undoes a rotation only at unit length, which normalizing keeps up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // Undoes the ancestors first, then position, rotation and scale in that order. With position
    // 1, scale 2 and no parent or rotation, world x 5 gives (5 - 1) / 2 = 2.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Component& SceneObject::AddComponent(const Class& type)
{
    Component& component = Attach(type);
    component.OnAssembled();
    component.RefreshActivity();
    return component;
}

// The header only declares Component, so its templates reach Lifetime() through here.
const Life& SceneObject::LifetimeOf(const Component& component)
{
    return component.Lifetime();
}

// Everything below a moved object is marked already, so repeated moves cost nothing until someone asks for a matrix.
void SceneObject::MarkMoved()
{
    _moved = true;
    for (const auto& child : _children) {
        if (!child->_moved)
            child->MarkMoved();
    }
}

void SceneObject::UpdateWorldMatrix() const
{
    const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _moved = false;
    // PoseVersion adds 1 while _moved is set, so its reading does not jump here: 4 and marked
    // reads 5, and so does 5 unmarked.
    ++_poseVersion;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy the object.
    auto self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

Component& SceneObject::Attach(const Class& type)
{
    auto component = CreateInstance<Component>(type);
    if (!component)
        throw Error("{} is not a component that can be created", type.name);
    // Set after construction, so a component's constructor cannot use them yet.
    component->_object = this;
    component->_class = &type;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Tell(void (Component::*news)())
{
    // By index, since a component may add another.
    for (std::size_t i = 0; i < _components.size(); ++i)
        Guarded([&] { (*_components[i].*news)(); });
}

// The flags of the whole branch change first, so that no component sees it half switched.
void SceneObject::RefreshActivity()
{
    // Refs, because switching one component may destroy a later one in the list.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected) {
        if (component)
            component->RefreshActivity();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected)
{
    const bool active = _activeSelf && _parent && _parent->_active;
    // An unchanged state leaves everything below unchanged too, since a child's activity depends
    // on this one.
    if (std::exchange(_active, active) == active)
        return;
    for (const auto& component : _components)
        affected.emplace_back(component.get());
    for (const auto& child : _children)
        child->SpreadActivity(affected);
}

} // namespace grellan
