#pragma once

namespace grellan {

void RegisterUIFrameworkClasses();

} // namespace grellan
