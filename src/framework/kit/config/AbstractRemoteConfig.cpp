#include "framework/kit/config/AbstractRemoteConfig.h"

#include "framework/kit/data/ReflectionUtils.h"

namespace grellan {

void AbstractRemoteConfig::Initialize(CompletionCallback onComplete, FailureCallback onFailed)
{
    if (!_data && !_dataType.empty()) {
        if (const Class* type = ReflectionUtils::GetTypeByName(_dataType))
            _data = CreateInstance<AbstractData>(*type);
        if (!_data)
            return onFailed("There is no data class named " + _dataType);
    }
    Fetch(std::move(onComplete), std::move(onFailed));
}

void AbstractRemoteConfig::BindData(std::shared_ptr<AbstractData> data)
{
    _data = std::move(data);
    if (_data && !_snapshot.IsNull())
        _data->BindFromSnapshot(_snapshot);
}

void AbstractRemoteConfig::SetSnapshot(Value snapshot)
{
    _snapshot = std::move(snapshot);
    if (_data && autoBindOnFetch)
        _data->BindFromSnapshot(_snapshot);
}

} // namespace grellan
