#pragma once

namespace grellan {

void RegisterJobWindowClasses();

} // namespace grellan
