#pragma once

namespace grellan {

void RegisterBuildingWindowClasses();

} // namespace grellan
