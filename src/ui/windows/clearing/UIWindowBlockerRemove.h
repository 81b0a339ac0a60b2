#pragma once

#include "ui/windows/clearing/UIWindowClearing.h"

namespace grellan {

class Blocker;

// Clears a primary blocker, a whole patch of land, at the press of a button.
class UIWindowBlockerRemove : public UIWindowClearing {
    CLASS(UIWindowBlockerRemove, UIWindowClearing);

public:
    Ref<Button> ButtonClose, ButtonRemove;
    FIELDS(ButtonClose, ButtonRemove);

private:
    void OnStarted() override;
    void BlockerSelected(const Ref<Blocker>& blocker);
    void Remove();

    Ref<Blocker> _blocker;
};

} // namespace grellan
