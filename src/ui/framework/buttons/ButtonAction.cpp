/*
 * Ties the virtual Action to the click of the Button on the same object, so a subclass just
 * overrides Action.
 */
#include "ui/framework/buttons/ButtonAction.h"

#include "host/widgets/Button.h"

namespace grellan {

void ButtonAction::OnStarted()
{
    GetComponent<Button>()->OnClick.Add(this, &ButtonAction::Action);
}

} // namespace grellan
