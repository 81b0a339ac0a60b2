#pragma once

#include "host/core/DateTime.h"
#include "host/widgets/Text.h"
#include "world/streets/bubbles/UICharacterWorldInfo.h"

namespace grellan {

// Takes the place of the job bubble while its character visits the factory, and counts down once the wish is heard.
class UIHeartJobWorldInfo : public UICharacterWorldInfo {
    CLASS(UIHeartJobWorldInfo, UICharacterWorldInfo);

public:
    Ref<SceneObject> Timer;
    Ref<Text> TimeText;
    FIELDS(Timer, TimeText);

    void Refresh() override;

private:
    void RegisterEvents() override;
    void HeartJobChanged();
    void HeartJobTimeLeftUpdated(const Ref<CityCharacter>&, TimeSpan timeLeft);
};

} // namespace grellan
