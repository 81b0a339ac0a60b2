#include "framework/kit/services/AbstractBackendManager.h"

#include "framework/kit/data/HashUtil.h"
#include "host/platform/Device.h"

namespace grellan {

void AbstractBackendManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _onInitialized = std::move(onComplete);
    _identifier = Device::Identifier();
    _password = HashUtil::GenerateHashString(Md5, _identifier);
    InitializeInternal();
}

} // namespace grellan
