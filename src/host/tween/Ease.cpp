/*
 * Turns linear progress into eased progress. Each family has just one curve, its In side; Out is
 * that curve turned by half a circle, and InOut joins a half-size In to a half-size Out.
 */
#include "host/tween/Ease.h"

#include "host/core/Math.h"

namespace grellan {

namespace {

// In the order of Ease, where each family has its In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SideCount = 3;

// Four parabolas, each half as wide as the one before.
float BounceOut(float t)
{
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        // This is 1 where the hop's edges lie and lowest in its middle, by the square of
        // halfWidth, so the second hop dips to 0.75.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1)
        return hop(0, 1);
    if (x < 2)
        return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float EaseIn(Family family, float t)
{
    constexpr float TenPercentOvershoot = 1.70158f;
    constexpr float ElasticPeriod = 0.3f;
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Pi / ElasticPeriod);
    case Family::Back: return t * t * (t + TenPercentOvershoot * (t - 1));
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float progress)
{
    // The curves need not meet their ends exactly: Expo still gives 1/1024 at 0.
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return Clamp01(progress);

    // InOutQuad is 5 places after InSine: 5 / 3 picks family 1, Quad, and 5 % 3 picks side 2,
    // InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / SideCount);
    const auto side = static_cast<Side>(index % SideCount);
    if (side == Side::In)
        return EaseIn(family, progress);
    if (side == Side::Out)
        return 1 - EaseIn(family, 1 - progress);
    // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    return progress < 0.5f ? EaseIn(family, 2 * progress) / 2 : 1 - EaseIn(family, 2 - 2 * progress) / 2;
}

} // namespace grellan
