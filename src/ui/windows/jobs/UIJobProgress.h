#pragma once

#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"
#include "ui/framework/UIBase.h"

namespace grellan {

class CityCharacter;

// The bar of jobs done toward a character's next milestone, in the colour and with the face of their mood.
class UIJobProgress : public UIBase {
    CLASS(UIJobProgress, UIBase);

public:
    static constexpr float BumpSeconds = 0.25f;

    Ref<Slider> ProgressBar;
    Ref<Text> TextProgress;
    Ref<SceneObject> ProgressBarContainer, WrapperFills, WrapperSmiles;
    FIELDS(ProgressBar, TextProgress, ProgressBarContainer, WrapperFills, WrapperSmiles);

    void SetData(const CityCharacter& character);
    void SetProgressValues(int jobsCompleted, int nextMilestone);
    void BumpProgress(float duration);
};

} // namespace grellan
