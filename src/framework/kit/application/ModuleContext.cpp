#include "framework/kit/application/ModuleContext.h"

#include "framework/kit/application/CommonApplication.h"

namespace grellan {

EventAggregator& ModuleContext::EventAggregator() const
{
    if (!_commonApplication)
        throw Error("{} belongs to no application", TypeName(typeid(*this)));
    return _commonApplication->EventAggregator;
}

void ModuleContext::TickInternal()
{
    EventAggregator().DispatchAsyncEvents();
    if (auto* updated = dynamic_cast<IFrameUpdateContext*>(this))
        updated->TickUpdate();
}

} // namespace grellan
