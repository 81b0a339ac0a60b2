#pragma once

#include "host/scene/Scene.h"

namespace grellan {

// Puts one new branch into the scene. All its objects and components exist before any field is set, so references can
// point anywhere, and all fields are set before any component is created. A branch that fails is taken out again.
class TreeAssembly {
public:
    explicit TreeAssembly(SceneObject& parent) : _parent(parent) {}
    TreeAssembly(const TreeAssembly&) = delete;
    TreeAssembly& operator=(const TreeAssembly&) = delete;
    ~TreeAssembly();

    // From a composed scene file, in one step or two. The node must outlive the assembly.
    Ref<SceneObject> Build(const Value& node);
    Ref<SceneObject> Frame(const Value& node);
    Ref<SceneObject> Fill();

    // From another branch
    Ref<SceneObject> Copy(const SceneObject& original, const std::optional<Pose>& pose);

private:
    void FrameObject(SceneObject& object, const Value& node);
    void FrameComponent(SceneObject& object, const Value::Entry& entry);
    std::unique_ptr<SceneObject> FrameCopy(const SceneObject& original);
    Ref<SceneObject> Finish();

    SceneObject& _parent;
    Ref<SceneObject> _unfinished;
    std::vector<std::pair<Component*, const Value*>> _toRead;
    std::vector<std::pair<Component*, const Component*>> _toCopy;
    Copying _copying;
};

} // namespace grellan
