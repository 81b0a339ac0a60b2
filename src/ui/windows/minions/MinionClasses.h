#pragma once

namespace grellan {

void RegisterMinionClasses();

} // namespace grellan
