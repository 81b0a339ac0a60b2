/*
 * Runs a component through its life and finds the objects that scene references mean.
 * RefreshActivity compares the component's flags with its object's state, creates it once, and
 * hands over to SetLive, which enlists or dismisses it and calls the matching hook. End passes
 * through the same SetLive, so a live component is deactivated before it is destroyed. References
 * are resolved by searching ever larger branches around the scope.
 */
#include "host/scene/Component.h"

#include "host/core/Logger.h"
#include "host/scene/Scene.h"
#include "host/scene/TickList.h"

namespace grellan {

namespace {

// The nearest match in the branch, leaving out a part of it that has been searched already.
SceneObject* SearchBranch(SceneObject& top, const SceneObject* searched, const auto& matches)
{
    std::vector<SceneObject*> queue{&top};
    // The search goes level by level, so a shallow match beats a deep one. It counts by index
    // because adding children can move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject& parent = *queue[next];
        for (int i = 0; i < parent.ChildCount(); ++i) {
            SceneObject& child = parent.Child(i);
            if (&child == searched)
                continue;
            if (matches(child))
                return &child;
            queue.push_back(&child);
        }
    }
    // The top comes last, so a match beneath it is preferred to itself.
    return matches(top) ? &top : nullptr;
}

} // namespace

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // Before creation the flag is merely stored; RefreshActivity reads it when the object first
    // becomes active.
    if (_created)
        RefreshActivity();
}

void Component::Destroy()
{
    Scene::DestroyLater(*this);
}

void Component::Tick()
{
    // Arriving here means that the class has no Tick of its own, so there is no need to ask it
    // again. An override should not call this one.
    Scene::Ticks().Exclude(*this);
}

void Component::LateTick()
{
    Scene::LateTicks().Exclude(*this);
}

void Component::RefreshActivity()
{
    // A disabled component is created as well. The flag is set before the hook runs, so a refresh
    // from within OnCreated cannot create it twice.
    if (!_ended && _object->IsActive() && !std::exchange(_created, true))
        Guarded([this] { OnCreated(); });
    // The conditions are read afresh, since OnCreated may have changed them.
    SetLive(!_ended && _enabled && _object->IsActive());
}

void Component::SetLive(bool live)
{
    // The state changes before the hook is called, so a nested call that asks for the same state
    // returns at once.
    if (std::exchange(_live, live) == live)
        return;
    if (live)
        Scene::Enlist(*this);
    else
        Scene::Dismiss(*this);
    Guarded([&] { live ? OnActivated() : OnDeactivated(); });
}

void Component::End()
{
    // Ending twice does nothing, and from here on RefreshActivity can neither create the component
    // nor make it live.
    if (std::exchange(_ended, true))
        return;
    SetLive(false);
    if (_created)
        Guarded([this] { OnDestroyed(); });
}

void Component::Retire()
{
    End();
    // References expire last, so that they still hold during OnDestroyed.
    Expire();
}

SceneObject& ResolveReference(const Value& reference, SceneObject& scope, bool (*suitable)(const SceneObject&),
                              const std::type_info& wanted)
{
    const auto isSuitable = [&](const SceneObject& object) { return !suitable || suitable(object); };

    if (const Value* asset = reference.Find("Template")) {
        const auto root = Scene::FindTemplate(asset->AsText());
        if (!root || !isSuitable(*root))
            reference.Fail(fmt::format("there is no {} template at \"{}\"", TypeName(wanted), asset->AsText()));
        return *root;
    }

    const std::string& path = reference.AsText();
    // These two name one exact object, so nothing is searched; if it is missing or unsuitable, the
    // failure at the end reports it.
    if (path == "." || path == "..") {
        SceneObject* object = path == "." ? &scope : scope.Parent().Get();
        if (object && isSuitable(*object))
            return *object;
    } else {
        const auto matches = [&](const SceneObject& object) { return object.MatchesPath(path) && isSuitable(object); };
        const SceneObject* searched = nullptr;
        for (SceneObject* top = &scope; top; top = top->Parent().Get()) {
            // The exchange passes on the branch just finished and notes the present one. From C in
            // A/B/C, the search covers C, then B without C, then A without B.
            if (SceneObject* found = SearchBranch(*top, std::exchange(searched, top), matches))
                return *found;
        }
    }
    reference.Fail(fmt::format("there is no {} \"{}\" around {}", TypeName(wanted), path, scope.Path()));
}

} // namespace grellan
