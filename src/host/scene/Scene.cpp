/*
 * Holds the run's object tree and drives its components through start, ticks and destruction.
 * Enlist queues a component as a newcomer, StartNewcomers starts it and moves it to both tick
 * lists, and Tick and LateTick run those lists. Destruction is queued by DestroyLater and carried
 * out by EndFrame, which then frees the buried objects, so it must run when no code of theirs is
 * on the stack. Building and copying go to TreeAssembly; templates sit on a shelf outside the
 * root, so broadcasts and searches from the root pass them by.
 */
#include "host/scene/Scene.h"

#include "host/core/Logger.h"
#include "host/scene/SceneFile.h"
#include "host/scene/TickList.h"
#include "host/scene/TreeAssembly.h"

namespace grellan {

struct Scene::State {
    // The root has no parent to derive its activity from, so it is set here. The template shelf
    // stays inactive, and so does everything on it.
    State() { root._active = true; }

    SceneObject root{""};
    SceneObject templateShelf{""};
    std::unordered_map<std::string, Ref<SceneObject>> templates;

    std::vector<Ref<Component>> newcomers;
    TickList ticks{&Component::Tick, &Component::_tickSlot};
    TickList lateTicks{&Component::LateTick, &Component::_lateTickSlot};

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Destroyed objects keep their memory until the frame ends, since their code may still be on the stack.
    std::vector<std::unique_ptr<SceneObject>> graveyard;
};

Ref<SceneObject> Scene::Load(const std::string& path, const Ref<SceneObject>& parent)
{
    const auto node = SceneFile::Compose(path);
    if (!node)
        throw Error("There is no scene at \"{}\"", path);
    return TreeAssembly(parent ? *parent : Root()).Build(*node);
}

Ref<SceneObject> Scene::Build(const Value& document, const Ref<SceneObject>& parent)
{
    return TreeAssembly(parent ? *parent : Root()).Build(SceneFile::Compose(document));
}

Ref<SceneObject> Scene::FindTemplate(const std::string& path)
{
    State& state = PerRun<State>();
    // An entry whose object has been destroyed no longer counts, and the template is built again.
    if (const auto found = state.templates.find(path); found != state.templates.end() && found->second)
        return found->second;
    const auto node = SceneFile::Compose(path);
    if (!node)
        return {};
    // Listed before its fields are read, so that templates may name each other.
    TreeAssembly assembly(state.templateShelf);
    state.templates[path] = assembly.Frame(*node);
    return assembly.Fill();
}

Ref<SceneObject> Scene::LoadTemplate(const std::string& path)
{
    if (auto found = FindTemplate(path))
        return found;
    throw Error("There is no template at \"{}\"", path);
}

SceneObject& Scene::Root()
{
    return PerRun<State>().root;
}

int Scene::ObjectCount()
{
    int count = 0;
    Root().Visit(Include::Inactive, [&](SceneObject&) { ++count; });
    return count - 1;
}

void Scene::Tick()
{
    StartNewcomers();
    Ticks().Run();
}

void Scene::LateTick()
{
    StartNewcomers();
    LateTicks().Run();
    // Starts what the late ticks brought, instead of leaving it for the next Tick.
    StartNewcomers();
}

void Scene::EndFrame()
{
    State& state = PerRun<State>();
    // Retiring and destroying can queue more, so this repeats until both lists stay empty. Each
    // list is swapped out first, since adding to the one being walked would invalidate the loop.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const auto& doomed : std::exchange(state.doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                component->Retire();
                std::erase_if(component->Object()._components, [&](const auto& own) { return own.get() == component; });
            }
        }
        for (const auto& doomed : std::exchange(state.doomedObjects, {})) {
            if (doomed)
                doomed->DestroyNow();
        }
    }
    state.graveyard.clear();
}

void Scene::TellEveryone(const auto& news)
{
    // A snapshot of Refs, so the news may add or destroy components; ones gone by their turn are
    // skipped.
    for (const auto& component : Root().GetComponentsInChildren<Component>(Include::Inactive)) {
        if (component && component->_created)
            Guarded([&] { news(*component); });
    }
}

void Scene::Pause(bool paused)
{
    TellEveryone([paused](Component& component) { component.OnPause(paused); });
}

void Scene::Quit()
{
    TellEveryone([](Component& component) { component.OnQuit(); });
}

// Everyone says goodbye before anyone expires, so the order of the scene does not matter to OnDestroyed.
void Scene::Clear()
{
    TellEveryone([](Component& component) { component.End(); });
    for (SceneObject* top : {&Root(), &PerRun<State>().templateShelf}) {
        while (top->ChildCount() > 0)
            top->Child(top->ChildCount() - 1).DestroyNow();
    }
    EndFrame();
}

TickList& Scene::Ticks()
{
    return PerRun<State>().ticks;
}

TickList& Scene::LateTicks()
{
    return PerRun<State>().lateTicks;
}

void Scene::Enlist(Component& component)
{
    // An unstarted component only queues here; StartNewcomers sets _started and calls again, which
    // then reaches the tick lists.
    if (!component._started) {
        PerRun<State>().newcomers.emplace_back(&component);
        return;
    }
    Ticks().Add(component);
    LateTicks().Add(component);
}

void Scene::Dismiss(Component& component)
{
    Ticks().Remove(component);
    LateTicks().Remove(component);
}

void Scene::StartNewcomers()
{
    auto& newcomers = PerRun<State>().newcomers;
    // By index, since starting one may bring more.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        // A component queued twice starts once, as the second entry finds _started set. One that
        // is not live is dropped before _started is touched, so a later Enlist queues it anew.
        if (!component || !component->_live || std::exchange(component->_started, true))
            continue;
        Enlist(*component);
        Guarded([&] { component->OnStarted(); });
    }
    newcomers.clear();
}

void Scene::DestroyLater(SceneObject& object)
{
    PerRun<State>().doomedObjects.emplace_back(&object);
}

void Scene::DestroyLater(Component& component)
{
    PerRun<State>().doomedComponents.emplace_back(&component);
}

void Scene::Bury(std::unique_ptr<SceneObject> object)
{
    PerRun<State>().graveyard.push_back(std::move(object));
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                             const std::optional<Pose>& pose)
{
    return TreeAssembly(parent ? *parent : Scene::Root()).Copy(*original, pose);
}

} // namespace grellan
