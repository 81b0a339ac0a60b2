#pragma once

#include "framework/kit/data/IDataProvider.h"
#include "framework/startup/AppController.h"

namespace grellan {

class LocalBackendManager;

// Keeps remote data in the local backend manager's store.
class LocalDataProvider : public IDataProvider, public Injectable<AppController> {
public:
    void Load(AbstractRemoteData& data, CompletionCallback onComplete, FailureCallback onFailed) override;
    void Save(AbstractRemoteData& data, CompletionCallback onComplete, FailureCallback onFailed) override;

private:
    static LocalBackendManager& backend();
};

} // namespace grellan
