#pragma once

namespace grellan {

void RegisterOnlineClasses();

} // namespace grellan
