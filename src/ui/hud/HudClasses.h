#pragma once

namespace grellan {

void RegisterHudClasses();

} // namespace grellan
