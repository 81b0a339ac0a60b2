#pragma once

#include "host/core/Routine.h"
#include "host/scene/Component.h"

namespace grellan {

// Runs routines on behalf of code that has no owner to give them.
class IRoutineStarter {
public:
    virtual ~IRoutineStarter() = default;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
};

// The run's one starter, on an object of its own that appears when it is first needed.
class RoutineStarter : public Component, public IRoutineStarter {
    CLASS(RoutineStarter, Component);

public:
    static IRoutineStarter& Instance();

    RoutineHandle StartRoutine(Routine routine) override;
};

} // namespace grellan
