#pragma once

#include "app/server/LoopbackServer.h"
#include "host/platform/DataFolder.h"

namespace grellan {

// A throwaway certificate for 127.0.0.1 that vouches for itself: a server serves with it, and a client that trusts it
// as its only authority trusts that server alone.
class TestCertificate {
public:
    // Authorities of different names are told apart by name before their keys are tried.
    explicit TestCertificate(std::string_view name = "127.0.0.1");

    const LoopbackCertificate& Files() const { return _files; }

private:
    TemporaryFolder _folder;
    LoopbackCertificate _files;
};

} // namespace grellan
