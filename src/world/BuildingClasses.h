#pragma once

namespace grellan {

void RegisterBuildingClasses();

} // namespace grellan
