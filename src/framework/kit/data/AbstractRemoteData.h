#pragma once

#include "framework/kit/data/AbstractData.h"
#include "framework/kit/data/IDataProvider.h"

namespace grellan {

// The key under which a class of remote data is stored.
struct ReferencePath {
    std::string path;
};

// Data that loads and saves itself through the application's backend manager.
class AbstractRemoteData : public AbstractData {
    CLASS(AbstractRemoteData, AbstractData);

public:
    std::string reference() const { return Declaration().path; }

    // Without a reference or a backend manager these only warn, and neither callback runs.
    void Load(CompletionCallback onComplete = {}, FailureCallback onFailed = {});
    void Save(CompletionCallback onComplete = {}, FailureCallback onFailed = {});

protected:
    virtual ReferencePath Declaration() const { return {}; }

private:
    IDataProvider* DataProvider();

    std::unique_ptr<IDataProvider> _dataProvider;
};

} // namespace grellan
