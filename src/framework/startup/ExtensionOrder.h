#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

// The extensions in their given order, except that each is preceded by what it depends on.
std::vector<Ref<AppExtension>> OrderByDependencies(const std::vector<Ref<AppExtension>>& extensions);

} // namespace grellan
