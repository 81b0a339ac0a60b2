/*
 * On each tick, puts a new box on the first stop if that is free, then sends on the boxes whose
 * next stop is free. A stop counts as taken through PositionIndex, which changes when a move
 * starts, so a travelling box already holds its target and has given up the stop behind it.
 */
#include "ui/windows/factory/info/UIBuildingInfoBoxAnimation.h"

#include "host/scene/Scene.h"
#include "host/tween/Tween.h"
#include "ui/production/UIBox.h"

namespace grellan {

void UIBuildingInfoBoxAnimation::Tick()
{
    if (!IsTaken(0))
        AddBox();
    for (const auto& box : _boxes) {
        if (CanMoveOn(*box))
            MoveOn(*box);
    }
}

bool UIBuildingInfoBoxAnimation::IsTaken(int position) const
{
    return std::ranges::any_of(_boxes, [=](const auto& box) { return box->PositionIndex == position; });
}

bool UIBuildingInfoBoxAnimation::CanMoveOn(const UIBox& box) const
{
    if (box.IsMoving || box.IsProducing || IsLast(box.PositionIndex))
        return false;
    const int next = box.PositionIndex + 1;
    // With four stops, an empty box waits at index 2, since index 3 is the last, while a filled
    // one goes on.
    return !IsTaken(next) && !(box.IsEmpty && IsLast(next));
}

void UIBuildingInfoBoxAnimation::AddBox()
{
    const auto box = Instantiate(UIBoxTemplate, &Object());
    box->Object().SetLocalPosition(BoxPositions.at(0)->LocalPosition());
    box->SetProduct({});
    _boxes.push_back(box);
}

void UIBuildingInfoBoxAnimation::MoveOn(UIBox& box)
{
    // The speed is read before the index goes up: a box leaving stop 1 uses BoxMoveSpeed[1] and
    // heads for BoxPositions[2].
    const float speed = BoxMoveSpeed.at(box.PositionIndex++);
    const auto arrive = [this, &box] {
        box.IsMoving = false;
        box.IsProducing = IsLast(box.PositionIndex);
    };
    box.IsMoving = true;
    Tween::LocalMove(box.Object(), BoxPositions[box.PositionIndex]->LocalPosition(), speed)
        .SpeedBased()
        .WithEase(BoxMoveEase)
        .OnComplete({this, arrive});
}

} // namespace grellan
