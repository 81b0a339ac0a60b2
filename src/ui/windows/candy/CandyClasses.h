#pragma once

namespace grellan {

void RegisterCandyClasses();

} // namespace grellan
