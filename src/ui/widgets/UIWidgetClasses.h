#pragma once

namespace grellan {

void RegisterUIWidgetClasses();

} // namespace grellan
