#pragma once

#include "host/scene/Component.h"

namespace grellan {

// An event that scene files can bind to components' actions: `OnClick: UIWindow.Close`. See docs/scenes.md.
// A copy of the object keeps these bindings, but not the handlers that code has added.
class BoundEvent : public Event<> {
private:
    friend struct Codec<BoundEvent>;

    struct Binding {
        Ref<Component> target;
        std::string action;
        Value argument;
    };

    static Binding Parse(const Value& text, SceneObject& scope);
    void Bind(const Binding& binding);

    std::vector<Binding> _bindings;
};

template <>
struct Codec<BoundEvent> {
    static void Read(BoundEvent& target, const Value& value, const Reading& reading);
    static void Copy(BoundEvent& target, const BoundEvent& source, const Copying& copying);
};

} // namespace grellan
