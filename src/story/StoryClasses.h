#pragma once

namespace grellan {

void RegisterStoryClasses();

} // namespace grellan
