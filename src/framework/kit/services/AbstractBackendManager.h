#pragma once

#include "framework/kit/data/IDataProvider.h"
#include "framework/startup/AppExtension.h"

namespace grellan {

// Identifies the device, and gives remote data its providers.
class AbstractBackendManager : public AppExtension {
    CLASS(AbstractBackendManager, AppExtension);

public:
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
    virtual std::unique_ptr<IDataProvider> GetDataProvider(AbstractRemoteData& data) = 0;

    const std::string& identifier() const { return _identifier; }
    double loginTime() const { return _loginTime; }

protected:
    // Ends by calling _onInitialized.
    virtual void InitializeInternal() = 0;

    CompletionCallback _onInitialized;
    std::string _identifier;
    std::string _password;
    double _loginTime = 0;
};

} // namespace grellan
