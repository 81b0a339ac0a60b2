#pragma once

#include "framework/kit/data/AbstractData.h"
#include "framework/startup/AppExtension.h"

namespace grellan {

// Fetches a snapshot during start-up and binds it to a data object.
class AbstractRemoteConfig : public AppExtension {
    CLASS(AbstractRemoteConfig, AppExtension);

public:
    bool autoBindOnFetch = true;

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;
    virtual void Fetch(CompletionCallback onComplete, FailureCallback onFailed) = 0;

    // Takes this as its data object, and fills it from the last snapshot if there is one.
    void BindData(std::shared_ptr<AbstractData> data);
    const std::shared_ptr<AbstractData>& data() const { return _data; }
    // Null until a fetch has succeeded.
    const Value& snapshot() const { return _snapshot; }

protected:
    void SetSnapshot(Value snapshot);

private:
    // The class to make when no data object has been given.
    std::string _dataType;
    FIELDS(_dataType, autoBindOnFetch);

    std::shared_ptr<AbstractData> _data;
    Value _snapshot;
};

} // namespace grellan
