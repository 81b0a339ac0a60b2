#include "ui/widgets/UIWidgetClasses.h"

#include "host/data/ClassRegistry.h"
#include "ui/widgets/animations/HideAnimation.h"
#include "ui/widgets/animations/ShowAnimation.h"
#include "ui/widgets/animations/SpawnAnimation.h"
#include "ui/widgets/animations/TweenArrowAnimation.h"
#include "ui/widgets/buttons/UIColorButton.h"
#include "ui/widgets/buttons/UIConfirmGemButton.h"
#include "ui/widgets/buttons/UICustomButton.h"
#include "ui/widgets/drag/UIDraggable.h"
#include "ui/widgets/looks/Bilboard.h"
#include "ui/widgets/looks/CustomUIShadowController.h"
#include "ui/widgets/looks/DropShadow.h"
#include "ui/widgets/looks/MultiColor.h"
#include "ui/widgets/popups/PopupManager.h"
#include "ui/widgets/popups/UICameraControls.h"
#include "ui/widgets/prices/UIItemStar.h"
#include "ui/widgets/prices/UIPrice.h"
#include "ui/widgets/prices/UIPriceList.h"
#include "ui/widgets/prices/UIResourceRequirement.h"

namespace grellan {

void RegisterUIWidgetClasses()
{
    ClassRegistry::Add<UIPrice, UIResourceRequirement, UIPriceList, UIItemStar>();
    ClassRegistry::Add<UIColorButton, UIConfirmGemButton, UICustomButton>();
    ClassRegistry::Add<UIMultiColorBackground, UIMultiColorButton, UIMultiColorImage>();
    ClassRegistry::Add<Bilboard, CustomUIShadowController, TestShadow::DropShadow>();
    ClassRegistry::Add<HideAnimation, ShowAnimation, SpawnAnimation, TweenArrowAnimation>();
    ClassRegistry::Add<PopupManager, UIPopup, StoragePopup, WelcomeinfoPopup, UICameraControls>();
    ClassRegistry::Add<UIDraggable, UIDragTarget>();
}

} // namespace grellan
