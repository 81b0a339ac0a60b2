#pragma once

#include "host/scene/Component.h"

namespace grellan {

// The components that get one of the per-frame calls, in the order they became live.
// They may join and leave while the list runs.
class TickList {
public:
    TickList(void (Component::*call)(), int Component::*slot) : _call(call), _slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    // Removes it for good.
    void Exclude(Component& component);
    void Run();

private:
    void CloseGaps();

    void (Component::*_call)();
    int Component::*_slot;
    std::vector<Component*> _components;
    bool _hasGaps = false;
};

} // namespace grellan
