/*
 * Builds a branch of objects under a parent in two passes, either from a scene file's node or from
 * an existing branch. The first pass makes objects and attaches components while queueing each
 * component with its source; the second walks that queue and fills in the fields. Finish then
 * notifies the components and the parent and refreshes the activity, in that order. Until Finish
 * lets go of it, the branch counts as unfinished and the destructor destroys it.
 */
#include "host/scene/TreeAssembly.h"

#include "host/data/ClassRegistry.h"
#include "host/scene/SceneFile.h"

namespace grellan {

TreeAssembly::~TreeAssembly()
{
    if (_unfinished)
        _unfinished->DestroyNow();
}

Ref<SceneObject> TreeAssembly::Build(const Value& node)
{
    Frame(node);
    return Fill();
}

Ref<SceneObject> TreeAssembly::Frame(const Value& node)
{
    // Adopted and remembered before anything is read into it, so that the destructor can remove
    // the branch when a later step throws.
    _unfinished = &_parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject("Object")));
    FrameObject(*_unfinished, node);
    return _unfinished;
}

Ref<SceneObject> TreeAssembly::Fill()
{
    // Casting to a void pointer gives the address of the whole object, not of its Component base,
    // which may lie elsewhere in it.
    for (const auto& [component, fields] : _toRead)
        component->GetClass().Read(dynamic_cast<void*>(component), *fields, {.scope = &component->Object()});
    return Finish();
}

Ref<SceneObject> TreeAssembly::Copy(const SceneObject& original, const std::optional<Pose>& pose)
{
    _unfinished = &_parent.Adopt(FrameCopy(original));
    for (const auto& [copy, source] : _toCopy)
        copy->GetClass().Copy(dynamic_cast<void*>(copy), dynamic_cast<const void*>(source), _copying);
    if (pose) {
        _unfinished->SetPosition(pose->position);
        _unfinished->SetRotation(pose->rotation);
    }
    return Finish();
}

void TreeAssembly::FrameObject(SceneObject& object, const Value& node)
{
    const Value& layer = node["Layer"];
    // A parent has its layer before its children are framed, so a layer left out is inherited down
    // to any depth.
    object._layer = layer.IsNull() ? object._parent->_layer : FromValue<Layer>(layer);

    for (const Value::Entry& entry : node.Entries()) {
        const auto& [key, value] = entry;
        if (SceneFile::IsChild(key))
            FrameObject(object.Adopt(std::unique_ptr<SceneObject>(new SceneObject(key.substr(1)))), value);
        else if (!SceneFile::IsProperty(key))
            FrameComponent(object, entry);
        else if (value.IsNull())
            continue;
        else if (key == "Name")
            object._name = value.AsText();
        else if (key == "Active")
            object._activeSelf = value.AsBool();
        else if (key == "Position")
            ReadValue(object._localPosition, value);
        else if (key == "Rotation")
            ReadValue(object._localRotation, value);
        else if (key == "Scale")
            ReadValue(object._localScale, value);
    }
}

void TreeAssembly::FrameComponent(SceneObject& object, const Value::Entry& entry)
{
    // "Light#2" gives "Light"; without a # the find returns npos and the whole key is the name.
    const std::string name = entry.key.substr(0, entry.key.find('#'));
    const Class* type = ClassRegistry::Find(name);
    if (!type || !type->create || !type->IsA(ClassOf<Component>()))
        entry.value.Fail(fmt::format("there is no component \"{}\"", name));
    _toRead.emplace_back(&object.Attach(*type), &entry.value);
}

std::unique_ptr<SceneObject> TreeAssembly::FrameCopy(const SceneObject& original)
{
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name));
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    copy->_activeSelf = original._activeSelf;
    copy->_layer = original._layer;
    // Records which copy stands for which original; the record is complete before the first field
    // is copied.
    _copying.counterparts.emplace(&original, copy.get());

    for (const auto& source : original._components) {
        Component* component = &copy->Attach(source->GetClass());
        _copying.counterparts.emplace(source.get(), component);
        _toCopy.emplace_back(component, source.get());
    }
    for (const auto& child : original._children) {
        if (!child->_doomed)
            copy->Adopt(FrameCopy(*child));
    }
    return copy;
}

Ref<SceneObject> TreeAssembly::Finish()
{
    for (const auto& component : _unfinished->GetComponentsInChildren<Component>(Include::Inactive))
        component->OnAssembled();
    // From here on the destructor leaves the branch alone, even if a call below throws.
    Ref<SceneObject> branch = std::exchange(_unfinished, {});
    _parent.Tell(&Component::OnChildrenChanged);
    branch->RefreshActivity();
    return branch;
}

} // namespace grellan
