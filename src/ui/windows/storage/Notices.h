#pragma once

#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

// A short message that closes itself a moment after the last time it was called for.
class UIWindowNotice : public UIWindowAnimated {
    CLASS(UIWindowNotice, UIWindowAnimated);

protected:
    void Flash();
};

class UIWindowStorageFull : public UIWindowNotice {
    CLASS(UIWindowStorageFull, UIWindowNotice);

private:
    void OnStarted() override;
};

class UIWindowMaterialsMissing : public UIWindowNotice {
    CLASS(UIWindowMaterialsMissing, UIWindowNotice);

private:
    void OnStarted() override;
};

} // namespace grellan
