#pragma once

namespace grellan {

// The shop, the market, the vendor and the settings.
void RegisterTradeWindowClasses();

} // namespace grellan
