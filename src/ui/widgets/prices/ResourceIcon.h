#pragma once

#include <memory>
#include <string_view>

namespace grellan {

class Sprite;

// The picture of a resource. An id without a definition is an error.
std::shared_ptr<Sprite> ResourceIcon(std::string_view resourceId);

} // namespace grellan
