#pragma once

#include "host/widgets/Widget.h"

namespace grellan {

// Gives each active child a slot to anchor in. A child's anchored position stays its own, so it can still be shaken.
class LayoutGroup : public Widget {
    CLASS(LayoutGroup, Widget);

protected:
    // Valid until the next call.
    std::span<RectTransform* const> Members();
    Rect Room() const { return _padding.Inside(Frame().GetRect()); }
    // The top left corner of content of this size.
    Vec2 CornerOf(Vec2 content) const;

    Insets _padding;
    Vec2 _spacing{0};
    Alignment _align = Alignment::Center;
    FIELDS(_padding, _spacing, _align);

private:
    std::vector<RectTransform*> _members;
};

// Lines its children up. Those that stretch along the line share the room that the others leave.
class LineLayout : public LayoutGroup {
    CLASS(LineLayout, LayoutGroup);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    std::optional<Vec2> ContentSize() override { return Measure() + _padding.Total(); }
    void Arrange() override;
    Vec2 Measure();

    int _axis;
};

// From left to right.
class Row : public LineLayout {
    CLASS(Row, LineLayout);

public:
    Row() : LineLayout(0) {}
};

// From top to bottom.
class Column : public LineLayout {
    CLASS(Column, LineLayout);

public:
    Column() : LineLayout(1) {}
};

// Equal cells, row by row.
class GridLayout : public LayoutGroup {
    CLASS(GridLayout, LayoutGroup);

private:
    std::optional<Vec2> ContentSize() override;
    void Arrange() override;
    int Columns() const;
    Vec2 SizeOf(int columns, int rows) const;

    Vec2 _cell{100};
    int _columns = 0; // as many as fit unless given
    bool _centerLastRow = false;
    FIELDS(_cell, _columns, _centerLastRow);
};

} // namespace grellan
