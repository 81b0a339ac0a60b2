#pragma once

#include "host/animation/Clip.h"

#include <memory>

namespace grellan {

class ClipSet;
class SceneObject;

// Ties a channel to the thing that it moves or colours.
class Binding {
public:
    // Throws when the object or its widget is missing, unless the channel is optional.
    static std::unique_ptr<Binding> Make(const Channel& channel, const ClipSet& clips, SceneObject& root);
    virtual ~Binding() = default;

    // The value that leaves the thing as it was found.
    Vec4 Neutral() const { return _neutral; }
    virtual void Show(Vec4) {}

protected:
    Vec4 _neutral{0};
};

} // namespace grellan
