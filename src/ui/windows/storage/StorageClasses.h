#pragma once

namespace grellan {

void RegisterStorageClasses();

} // namespace grellan
