#pragma once

#include "host/core/Ref.h"

#include <memory>

namespace grellan {

class CommonApplication;
class EventAggregator;

// A context that has work of its own in every frame.
class IFrameUpdateContext {
public:
    virtual ~IFrameUpdateContext() = default;
    virtual void TickUpdate() = 0;
};

// The state of one module of an application.
class ModuleContext : public Tracked {
public:
    virtual ~ModuleContext() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    // Only a context that belongs to a CommonApplication has one.
    grellan::EventAggregator& EventAggregator() const;

private:
    friend class CommonApplication;

    void TickInternal();

    CommonApplication* _commonApplication = nullptr;
};

} // namespace grellan
