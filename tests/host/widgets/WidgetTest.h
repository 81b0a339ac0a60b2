#pragma once

#include "host/input/Input.h"
#include "host/widgets/RectTransform.h"
#include "support/HostTest.h"

namespace grellan {

// A canvas over the 540x960 screen, one unit to a pixel.
class WidgetTest : public HostTest {
protected:
    void Show(const std::string& yaml)
    {
        canvas = Build("Canvas: {}\n" + yaml);
        Frames();
    }

    template <class T>
    T& Get(std::string_view path)
    {
        return *canvas->Find(path)->GetComponent<T>();
    }

    // Left, bottom, right and top, in whole pixels.
    std::array<int, 4> Edges(std::string_view path)
    {
        const Rect area = Get<RectTransform>(path).ScreenRect();
        return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x), RoundToInt(area.max.y)};
    }

    // One frame at each point with the button down, and one to release it.
    void Stroke(std::initializer_list<Vec2> points)
    {
        for (const Vec2 point : points)
            Point(point, true);
        Point(Input::PointerPosition(), false);
    }

    void Point(Vec2 point, bool held)
    {
        Input::PostPointer(point, held);
        Frames();
    }

    Ref<SceneObject> canvas;
};

} // namespace grellan
