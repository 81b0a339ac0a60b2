#pragma once

namespace grellan {

void RegisterTutorialClasses();

} // namespace grellan
