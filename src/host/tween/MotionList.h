#pragma once

#include "host/tween/Motion.h"

#include <vector>

namespace grellan {

// The run's playing motions, oldest first. Ended ones stay until the next advance, so callbacks may do as they like.
class MotionList {
public:
    Motion& Add(std::unique_ptr<Motion> motion) { return *_motions.emplace_back(std::move(motion)); }
    // Hands one over to a sequence; null when it is not playing by itself.
    std::unique_ptr<Motion> Take(const Motion* motion);
    std::vector<Ref<Motion>> Of(const Life& target) const;

    // Whether something that can be seen is on its way from one look to another, such as a window sliding in.
    // Endless motions, a pulse or a bob, do not count, nor does anything on an object that is switched off, such as
    // the hint of a closed window, which goes on cycling.
    bool HasOneOffChanges() const;

    // Motions made meanwhile wait for the next frame.
    void Advance(float seconds);

private:
    std::vector<std::unique_ptr<Motion>> _motions;
};

} // namespace grellan
