#pragma once

#include "host/net/Http.h"

namespace grellan {

// Sends a report once; a failure is only a warning. A report without an address, for want of a setting, is dropped.
void SendAndForget(const Tracked& owner, HttpRequest request);

} // namespace grellan
