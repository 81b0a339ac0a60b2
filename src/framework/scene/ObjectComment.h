#pragma once

#include "host/scene/Component.h"

namespace grellan {

// A note on an object. It has no effect.
class ObjectComment : public Component {
    CLASS(ObjectComment, Component);

public:
    std::string Comment;
    FIELDS(Comment);
};

} // namespace grellan
