/*
 * Gives the clearing windows their common ways to close, by the full-screen button or a camera
 * drag, and their price display. Derived windows that override OnStarted or BeforeOpen call these
 * versions to keep that.
 */
#include "ui/windows/clearing/UIWindowClearing.h"

#include "framework/GameEvents.h"
#include "framework/prices/Price.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

void UIWindowClearing::OnStarted()
{
    CloseOnClick({ButtonCloseFullScreen});
}

void UIWindowClearing::BeforeOpen()
{
    ListenWhileOpen(GameEvents::CameraDragStarted, {this, &UIWindow::Close});
}

void UIWindowClearing::ShowCost(const Price& cost)
{
    ImageCostIcon->SetSprite(ResourceIcon(cost.Resource));
    TextCostAmount->SetText("{}", cost.Amount);
}

} // namespace grellan
