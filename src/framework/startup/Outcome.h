#pragma once

#include "host/core/Callback.h"

#include <string>

namespace grellan {

// Work that may take some frames answers through exactly one of these, once, on the main thread.
using CompletionCallback = Callback<>;
using FailureCallback = Callback<void(const std::string& error)>;

} // namespace grellan
