#pragma once

#include "host/core/Logger.h"
#include "host/scene/Component.h"

namespace grellan {

// A component that the scene holds once. Should there be two, the newer one wins.
template <class T>
class SingletonComponent : public Component {
    CLASS(SingletonComponent, Component);

public:
    static const Ref<T>& instance() { return PerRun<Slot>()._instance; }

protected:
    void OnCreated() override
    {
        if (instance())
            Logger::Error(Object().Name() + ": singleton double initialized.");
        PerRun<Slot>()._instance = static_cast<T*>(this);
    }

private:
    struct Slot {
        Ref<T> _instance;
    };
};

} // namespace grellan
