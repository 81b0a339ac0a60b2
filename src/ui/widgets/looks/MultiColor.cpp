/*
 * Switches looks by index: one background out of a list, a button's pair of colours, or an image's
 * colour. An index outside the list is logged and changes nothing.
 */
#include "ui/widgets/looks/MultiColor.h"

#include "framework/Log.h"
#include "host/core/Lists.h"

namespace grellan {

void UIMultiColorBackground::SetBackgroundIndex(int index)
{
    if (!HasIndex(Backgrounds, index)) {
        Log::Warning(fmt::format("Multi color background out of index {0}", index));
        return;
    }
    // Objects are compared, not positions, so one that is listed twice stays on for either index.
    for (const auto& background : Backgrounds)
        background->SetActive(background == Backgrounds[index]);
}

void UIMultiColorButton::SetColorProfile(int index)
{
    // Both lists must hold the index, or the face would change without its shade.
    if (!HasIndex(ColorMain, index) || !HasIndex(ColorShade, index)) {
        Log::Warning(fmt::format("Multi color button out of index {0}", index));
        return;
    }
    ImageBackground->SetColor(ColorMain[index]);
    ImageShade->SetColor(ColorShade[index]);
}

void UIMultiColorImage::SetColor(int index)
{
    if (!HasIndex(Colors, index)) {
        Log::Warning(fmt::format("Multi color image out of index {0}", index));
        return;
    }
    Image->SetColor(Colors[index]);
}

} // namespace grellan
