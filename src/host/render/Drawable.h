#pragma once

#include "host/render/View.h"
#include "host/scene/Component.h"

namespace grellan {

// Anything that cameras can see. It costs nothing until a picture is drawn.
class Drawable : public Component {
    CLASS(Drawable, Component);

public:
    // The live ones, in no order.
    static std::span<Drawable* const> All();

    // Adds what there is to draw.
    virtual void Describe(const View& view, std::vector<DrawItem>& items) const = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::size_t _place = 0;
};

} // namespace grellan
