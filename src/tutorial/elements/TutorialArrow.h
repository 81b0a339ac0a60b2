#pragma once

#include "framework/scene/VostrelBehaviour.h"
#include "host/animation/Animator.h"
#include "host/render/TrailRenderer.h"
#include "host/tween/Tween.h"
#include "host/widgets/Image.h"

namespace grellan {

// The pointing arrow and the dragging hand. Its tip is the object's place, and its offsets are in canvas units.
class TutorialArrow : public VostrelBehaviour {
    CLASS(TutorialArrow, VostrelBehaviour);

public:
    // In pixels
    struct Stroke {
        Vec2 From, To;
    };

    static Ref<TutorialArrow> FindTemplate(const std::string& path);

    // Stays over a point of the town from now on.
    void Set3DTarget(Vec3 target, Vec2 offset);
    void Click();
    void Hide();
    // Loops until it is hidden, between the places where the two are now.
    void DragFromTo(const SceneObject& start, Vec2 startOffset, const SceneObject& end, Vec2 endOffset, float duration);

    // The drag that it shows, if any.
    const std::optional<Stroke>& ShownStroke() const { return _stroke; }
    // Where its tip is drawn right now, in pixels. The picture bobs, so this is not always the object's place.
    Vec2 ShownTip() const;

private:
    void OnCreated() override;
    void LateTick() override;
    void TakeParentsLayer();
    void Animate(const std::string& trigger);
    Vec3 LocalPointOf(Vec2 screen, Vec2 offset) const;

    // Its pivot is the tip.
    Ref<Image> _image;
    Ref<Animator> _animator;
    Ref<TrailRenderer> _trail;
    FIELDS(_animator, _trail);

    std::optional<Vec3> _3DTarget;
    Vec2 _offset{0};
    Tween _dragDropSequence;
    std::optional<Stroke> _stroke;
};

} // namespace grellan
