#pragma once

namespace grellan {

class TamberRequestSender;

// Typed sending is generic, which no virtual operation can be, so the one sender is its own interface.
using IRequestSender = TamberRequestSender;

} // namespace grellan
