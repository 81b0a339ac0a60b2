#pragma once

#include "backend/wire/ResponseData.h"

namespace grellan {

// A link of the chain that takes the answers which the client does not consume itself.
class ResponseDataHandler {
public:
    virtual ~ResponseDataHandler() = default;

    void SetSuccessor(ResponseDataHandler* successor) { _successor = successor; }
    virtual void HandleResponseData(const ResponseData& responseData) = 0;

protected:
    void PassOn(const ResponseData& responseData) const
    {
        if (_successor)
            _successor->HandleResponseData(responseData);
    }

private:
    ResponseDataHandler* _successor = nullptr;
};

} // namespace grellan
