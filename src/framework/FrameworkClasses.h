#pragma once

namespace grellan {

void RegisterFrameworkClasses();

} // namespace grellan
