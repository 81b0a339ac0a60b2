#include "framework/kit/data/AbstractRemoteData.h"

#include "framework/App.h"
#include "framework/Log.h"
#include "framework/kit/services/AbstractBackendManager.h"

namespace grellan {

void AbstractRemoteData::Load(CompletionCallback onComplete, FailureCallback onFailed)
{
    if (IDataProvider* provider = DataProvider())
        provider->Load(*this, std::move(onComplete), std::move(onFailed));
}

void AbstractRemoteData::Save(CompletionCallback onComplete, FailureCallback onFailed)
{
    if (IDataProvider* provider = DataProvider())
        provider->Save(*this, std::move(onComplete), std::move(onFailed));
}

IDataProvider* AbstractRemoteData::DataProvider()
{
    if (_dataProvider)
        return _dataProvider.get();
    if (reference().empty())
        Log::Warning("No reference path set for remote data " + GetClass().name);
    else if (const auto backend = App::Find<AbstractBackendManager>())
        _dataProvider = backend->GetDataProvider(*this);
    else
        Log::Warning(GetClass().name + ":AbstractRemoteData needs backend manager extension added.");
    return _dataProvider.get();
}

} // namespace grellan
