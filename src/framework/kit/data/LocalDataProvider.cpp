#include "framework/kit/data/LocalDataProvider.h"

#include "framework/Log.h"
#include "framework/kit/services/LocalBackendManager.h"

namespace grellan {

void LocalDataProvider::Load(AbstractRemoteData& data, CompletionCallback onComplete, FailureCallback)
{
    backend().Load(data);
    onComplete();
}

void LocalDataProvider::Save(AbstractRemoteData& data, CompletionCallback onComplete, FailureCallback onFailed)
{
    try {
        backend().Save(data);
    } catch (const Error& error) {
        Log::Error(error.what());
        return onFailed(error.what());
    }
    onComplete();
}

LocalBackendManager& LocalDataProvider::backend()
{
    return *app()->GetExtension<AbstractBackendManager>().As<LocalBackendManager>();
}

} // namespace grellan
