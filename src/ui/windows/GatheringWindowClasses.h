#pragma once

namespace grellan {

void RegisterGatheringWindowClasses();

} // namespace grellan
