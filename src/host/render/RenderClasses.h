#pragma once

namespace grellan {

void RegisterRenderClasses();

} // namespace grellan
