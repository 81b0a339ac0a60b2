#pragma once

#include "host/widgets/Widget.h"

namespace grellan {

// A widget that the player operates. It catches the pointer by itself, with or without a graphic.
class Control : public Widget {
    CLASS(Control, Widget);

public:
    // False also when a canvas group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

protected:
    bool Catches(Vec2 point) const override;

    bool _interactable = true;
    float _reach = 0; // how far beyond its rectangle a press still counts
    FIELDS(_interactable, _reach);
};

} // namespace grellan
