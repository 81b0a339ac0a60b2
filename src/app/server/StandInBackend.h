#pragma once

#include "app/server/LoopbackServer.h"
#include "host/core/DateTime.h"

namespace grellan {

// Answers as the game's backend would, with no accounts and no storage: it lets everyone in and keeps nothing.
class StandInBackend {
public:
    // It tells this time until the client's clock has passed it, and then agrees with that, be it real or virtual.
    explicit StandInBackend(DateTime startUtc) : _startUtc(startUtc) {}

    void operator()(const httplib::Request& request, httplib::Response& response) const;

private:
    DateTime _startUtc;
};

} // namespace grellan
