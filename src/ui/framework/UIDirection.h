#pragma once

namespace grellan {

// An edge of the screen.
enum class UIDirection { LEFT, RIGHT, TOP, BOTTOM };

} // namespace grellan
