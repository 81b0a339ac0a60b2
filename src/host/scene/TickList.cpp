/*
 * Each component carries its own index in the list, so joining and leaving need no search. Leaving
 * only blanks the entry, and the blanks are squeezed out once a run is over.
 */
#include "host/scene/TickList.h"

#include "host/core/Lists.h"
#include "host/core/Logger.h"

namespace grellan {

void TickList::Add(Component& component)
{
    if (component.*_slot != Component::Unlisted)
        return;
    component.*_slot = Count(_components);
    _components.push_back(&component);
}

void TickList::Remove(Component& component)
{
    if (component.*_slot < 0)
        return;
    _components[std::exchange(component.*_slot, Component::Unlisted)] = nullptr;
    _hasGaps = true;
}

void TickList::Exclude(Component& component)
{
    Remove(component);
    // Set after Remove, which may reset the slot to Unlisted; Add then refuses the component from
    // here on.
    component.*_slot = Component::NeverTicks;
}

void TickList::Run()
{
    // Those that join meanwhile wait for the next frame.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (Component* component = _components[i])
            Guarded([&] { (component->*_call)(); });
    }
    if (std::exchange(_hasGaps, false))
        CloseGaps();
}

void TickList::CloseGaps()
{
    std::erase(_components, nullptr);
    for (int i = 0; i < Count(_components); ++i)
        _components[i]->*_slot = i;
}

} // namespace grellan
