#pragma once

#include "framework/kit/Implementor.h"
#include "host/core/Callback.h"

namespace grellan {

// Marks the events of an EventAggregator. Event interfaces derive from it virtually.
class IEvent : public Implementor {};

template <class T>
using EventHandler = Callback<void(const T&)>;

// What a handler sets to cut a delivery short.
struct EventPropagation {
    // No group of a later order runs.
    bool Stopped = false;
    // The running group ends too.
    bool StoppedImmediately = false;
};

} // namespace grellan
