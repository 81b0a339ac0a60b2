#pragma once

#include "framework/time/TimeTask.h"
#include "ui/framework/UIBase.h"

namespace grellan {

class Text;
class UICustomButton;

// One bucket on the stand: ready to be picked up, or waiting for its refill.
class UIItemBucket : public UIBase {
    CLASS(UIItemBucket, UIBase);

public:
    Ref<UICustomButton> Button;
    Ref<SceneObject> BucketReady, BucketEmpty, WrapperTimer;
    Ref<Text> TextTimer;
    FIELDS(Button, BucketReady, BucketEmpty, WrapperTimer, TextTimer);

    void SetState(bool state);
    void SetTimer(std::shared_ptr<TimeTask> task);

    void OnButtonDown();
    ACTIONS(OnButtonDown);

private:
    void UpdateTimer();

    std::shared_ptr<TimeTask> _task;
};

} // namespace grellan
