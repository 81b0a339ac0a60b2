#pragma once

#include "ui/widgets/animations/ElementAnimation.h"

namespace grellan {

enum class ShowAnimationType { ScaleFromZero, ArriveFromBottom, ArriveFromTop, ArriveFromLeft, ArriveFromRight };

// An animation that ends where its element was laid out when it started.
class ArrivalAnimation : public ElementAnimation {
    CLASS(ArrivalAnimation, ElementAnimation);

public:
    ShowAnimationType AnimationType = ShowAnimationType::ScaleFromZero;
    FIELDS(AnimationType);

protected:
    void OnStarted() override;
    void Arrive();

    Vec3 _defaultScale{1};
    Vec2 _defaultAnchorPosition{0};
};

} // namespace grellan
