#pragma once

#include "app/server/LoopbackServer.h"
#include "host/platform/DataFolder.h"

namespace grellan {

// A throwaway certificate for 127.0.0.1 that vouches for itself: a server serves with it, and a client that trusts it
// as its only authority trusts that server alone.
class TestCertificate {
public:
    TestCertificate();

    const LoopbackCertificate& Files() const { return _files; }

private:
    TemporaryFolder _folder;
    LoopbackCertificate _files;
};

} // namespace grellan
