/*
 * Places children in slots: ContentSize reports the room they want, and Arrange measures again
 * once the group's size is known and hands out the slots. Both collect members through one shared
 * buffer, so a span from Members() must be taken after any call to Measure() or ContentSize().
 * Since y points up, placing starts at the content's top left corner and works downwards.
 */
#include "host/widgets/layout/LayoutGroup.h"

#include "host/core/Lists.h"

namespace grellan {

std::span<RectTransform* const> LayoutGroup::Members()
{
    _members.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const auto frame = child.GetComponent<RectTransform>();
        // Children left out here take no slot and leave no gap.
        if (frame && frame->JoinsLayout() && child.IsActiveSelf() && !child.IsDoomed())
            _members.push_back(frame.Get());
    }
    return _members;
}

Vec2 LayoutGroup::CornerOf(Vec2 content) const
{
    // Content of 200 by 40 centred in a room of 300 by 100 at the origin has its bottom left at
    // (50, 30), so its top left is (50, 70).
    return Room().min + (Room().Size() - content) * PointOf(_align) + Vec2(0, content.y);
}

Vec2 LineLayout::Measure()
{
    Vec2 size(0);
    const auto members = Members();
    for (const RectTransform* member : members) {
        size[_axis] += member->WantedSize()[_axis];
        size[1 - _axis] = std::max(size[1 - _axis], member->WantedSize()[1 - _axis]);
    }
    // Three members have two gaps; the limit of 0 keeps an empty line from getting minus one.
    size[_axis] += _spacing[_axis] * std::max(Count(members) - 1, 0);
    return size;
}

void LineLayout::Arrange()
{
    const int across = 1 - _axis;
    const Rect room = Room();
    Vec2 content = Measure();
    const auto members = Members();
    const auto stretchy = std::ranges::count_if(members, [&](auto* member) { return member->Stretches(_axis); });
    // Content larger than the room leaves nothing to share, and members are not squeezed.
    const float spare = stretchy ? std::max(room.Size()[_axis] - content[_axis], 0.0f) : 0;
    // With spare room shared out, the content fills the line and alignment along it no longer
    // matters.
    content[_axis] += spare;

    const float direction = _axis == 0 ? 1 : -1;
    float pen = CornerOf(content)[_axis];
    for (RectTransform* member : members) {
        // Spare room comes on top of the wanted length: 100 between two stretching members adds 50
        // to each.
        const float length = member->WantedSize()[_axis] + (member->Stretches(_axis) ? spare / stretchy : 0);
        Rect slot = room;
        // In a column the pen is the slot's top edge, so the lower end is the minimum.
        slot.min[_axis] = std::min(pen, pen + direction * length);
        slot.max[_axis] = slot.min[_axis] + length;
        // Only a member anchored at the middle follows the group's alignment across the line;
        // others get the full breadth and anchor within it.
        if (!member->Stretches(across) && member->AnchorMin()[across] == 0.5f) {
            const float breadth = member->WantedSize()[across];
            slot.min[across] += (room.Size()[across] - breadth) * PointOf(_align)[across];
            slot.max[across] = slot.min[across] + breadth;
        }
        member->SetSlot(slot);
        pen += direction * (length + _spacing[_axis]);
    }
}

int GridLayout::Columns() const
{
    constexpr float Slack = 0.5f;
    // One spacing is added because n cells have n - 1 gaps: width 320, cells of 100 and spacing 10
    // give 330.5 / 110, so 3. The slack keeps rounding from losing a column.
    return _columns > 0 ? _columns
                        : std::max(1, FloorToInt((Room().Width() + _spacing.x + Slack) / (_cell.x + _spacing.x)));
}

Vec2 GridLayout::SizeOf(int columns, int rows) const
{
    return glm::max(Vec2(columns, rows) * (_cell + _spacing) - _spacing, 0.0f);
}

std::optional<Vec2> GridLayout::ContentSize()
{
    const int count = Count(Members()), columns = Columns();
    // Rows are rounded up: 7 members in 3 columns need 3.
    return SizeOf(std::min(count, columns), (count + columns - 1) / columns) + _padding.Total();
}

void GridLayout::Arrange()
{
    const Vec2 corner = CornerOf(*ContentSize() - _padding.Total());
    const auto members = Members();
    const int columns = Columns();
    for (int i = 0; i < Count(members); ++i) {
        const int row = i / columns;
        // Only the last row can have gaps: 7 members in 3 columns leave 2, which shifts it by one
        // cell. A lone first row is excluded because CornerOf has already aligned its true width.
        const int gaps = _centerLastRow && row > 0 ? std::max(0, (row + 1) * columns - Count(members)) : 0;
        const Vec2 topLeft = corner + Vec2(i % columns + gaps / 2.0f, -row) * (_cell + _spacing);
        members[i]->SetSlot({topLeft - Vec2(0, _cell.y), topLeft + Vec2(_cell.x, 0)});
    }
}

} // namespace grellan
