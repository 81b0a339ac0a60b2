#pragma once

namespace grellan {

void RegisterStreetLifeClasses();

} // namespace grellan
