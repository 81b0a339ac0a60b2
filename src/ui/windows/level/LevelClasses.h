#pragma once

namespace grellan {

void RegisterLevelClasses();

} // namespace grellan
