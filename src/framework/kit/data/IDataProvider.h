#pragma once

#include "framework/startup/Outcome.h"

namespace grellan {

class AbstractRemoteData;

// Keeps remote data somewhere.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual void Load(AbstractRemoteData& data, CompletionCallback onComplete, FailureCallback onFailed) = 0;
    virtual void Save(AbstractRemoteData& data, CompletionCallback onComplete, FailureCallback onFailed) = 0;
};

} // namespace grellan
