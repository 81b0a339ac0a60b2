/*
 * Holds the settings of a group; alpha, grey and raycast blocking travel down through Affect,
 * clipping through ClipsChildren.
 */
#pragma once

#include "host/widgets/Widget.h"

namespace grellan {

// Fades, greys, clips or disables its object and everything below it.
class CanvasGroup : public Widget {
    CLASS(CanvasGroup, Widget);

public:
    float Alpha() const { return _alpha; }
    // Eases may overshoot, so the value is clamped here.
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    void SetGrey(bool grey) { _grey = grey; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    void Affect(Placement& placement) const override;
    // Applies to the children only; the group's own object is not clipped by it.
    bool ClipsChildren() const override { return _clip; }

    float _alpha = 1;
    bool _grey = false;
    bool _clip = false;
    bool _blocksRaycasts = true;
    // Does not go into the placement; it has to be asked for through IsInteractable.
    bool _interactable = true;
    FIELDS(_alpha, _grey, _clip, _blocksRaycasts, _interactable);
};

} // namespace grellan
