/*
 * Registers the component classes of the shop, market, vendor and settings windows with the
 * ClassRegistry, in one call for each group.
 */
#include "ui/windows/TradeWindowClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/windows/market/UIWindowMarket.h"
#include "ui/windows/settings/ButtonSettings.h"
#include "ui/windows/settings/PerformanceMonitor.h"
#include "ui/windows/settings/SettingsPopup.h"
#include "ui/windows/shop/UIShopItem.h"
#include "ui/windows/shop/UISpecialOfferItem.h"
#include "ui/windows/shop/UIWindowGemShop.h"
#include "ui/windows/vendor/UIItemVendorDay.h"
#include "ui/windows/vendor/UIVendorWorldInfo.h"
#include "ui/windows/vendor/UIWindowVendor.h"

namespace grellan {

void RegisterTradeWindowClasses()
{
    ClassRegistry::Add<UIWindowGemShop, UIShopItem, UISpecialOfferItem>();
    // UIItemMarketSlot has no include of its own name above and comes in through another header,
    // as do UIVendorQuest, UIVendorConditions and CheatResourceRow below.
    ClassRegistry::Add<UIWindowMarket, UIItemMarketSlot>();
    ClassRegistry::Add<UIWindowVendor, UIVendorQuest, UIVendorConditions, UIVendorWorldInfo, UIItemVendorDay>();
    ClassRegistry::Add<UIWindowSettings, ButtonSettings, SettingsPopup, CheatsPopup, CheatResourceRow,
                       PerformanceMonitor>();
}

} // namespace grellan
