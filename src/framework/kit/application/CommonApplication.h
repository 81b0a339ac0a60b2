#pragma once

#include "framework/kit/application/ModuleContext.h"
#include "framework/kit/events/EventAggregator.h"
#include "host/scene/Component.h"

namespace grellan {

// An application made of module contexts, which share its aggregator and are ticked in the order they were added.
class CommonApplication {
public:
    grellan::EventAggregator EventAggregator;
    Ref<Component> Root;

    CommonApplication(const CommonApplication&) = delete;
    CommonApplication& operator=(const CommonApplication&) = delete;
    virtual ~CommonApplication() = default;

    void Inject(const Ref<Component>& root) { Root = root; }
    void TickUpdate();
    void Dispose();

protected:
    CommonApplication() = default;

    // Makes and initialises the application's one context of this class.
    template <std::derived_from<ModuleContext> T>
    T& AddContext()
    {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }

private:
    ModuleContext& Adopt(std::unique_ptr<ModuleContext> context);

    std::vector<std::unique_ptr<ModuleContext>> _contexts;
};

} // namespace grellan
