#include "framework/kit/application/CommonApplication.h"

#include "host/core/Lists.h"

namespace grellan {

void CommonApplication::TickUpdate()
{
    // By index, since a context may bring in another.
    for (std::size_t i = 0; i < _contexts.size(); ++i)
        _contexts[i]->TickInternal();
}

void CommonApplication::Dispose()
{
    for (const auto& context : std::exchange(_contexts, {}))
        context->Dispose();
}

ModuleContext& CommonApplication::Adopt(std::unique_ptr<ModuleContext> context)
{
    ModuleContext& added = *context;
    for (const auto& known : _contexts) {
        if (const ModuleContext& other = *known; typeid(other) == typeid(added))
            throw Error("The application has a {} already", TypeName(typeid(added)));
    }
    _contexts.push_back(std::move(context));
    added._commonApplication = this;
    added.Init();
    return added;
}

} // namespace grellan
