#pragma once

namespace grellan {

void RegisterGatheringClasses();

} // namespace grellan
