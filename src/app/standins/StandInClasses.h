#pragma once

namespace grellan {

void RegisterStandInClasses();

} // namespace grellan
