#pragma once

#include "framework/kit/application/CommonApplication.h"

namespace grellan {

// Owns an application T and passes the host's lifecycle on to it.
template <std::derived_from<CommonApplication> T>
class ApplicationComponent : public Component {
    CLASS(ApplicationComponent, Component);

protected:
    void OnCreated() override
    {
        // On its own, it outlives the scene that brought it.
        Object().SetParent(nullptr);
        _commonApplication.emplace().Inject(this);
    }

    void Tick() override
    {
        if (_commonApplication)
            _commonApplication->TickUpdate();
    }

    void OnDestroyed() override
    {
        if (_commonApplication)
            _commonApplication->Dispose();
    }

    std::optional<T> _commonApplication;
};

} // namespace grellan
