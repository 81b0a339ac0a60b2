#pragma once

#include "host/core/Ref.h"

// A run lasts from the creation of a Host to its destruction. One process may hold many runs, one after another,
// so whatever would be a mutable static lives here instead and is gone when the run ends.
namespace grellan {

// Clean-ups run in the reverse order of their registration, after the scene has been destroyed.
void AtEndOfRun(void (*cleanUp)(void*), void* subject);
void EndRun();

// The run's one T, made on first use. The first use must be on the main thread.
template <class T>
T& PerRun()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([](void*) { delete std::exchange(instance, nullptr); }, nullptr);
    }
    return *instance;
}

// The owner of callbacks and routines that belong to no object.
Tracked* WholeRun();

} // namespace grellan
