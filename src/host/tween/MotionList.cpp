/*
 * Holds the motions in the order they were added and, while advancing, drops those that are over
 * or whose advance failed. An entry given away or dropped turns null and is erased only at the end
 * of Advance.
 */
#include "host/tween/MotionList.h"

#include "host/core/Logger.h"

namespace grellan {

std::unique_ptr<Motion> MotionList::Take(const Motion* motion)
{
    const auto found = std::find_if(_motions.rbegin(), _motions.rend(), [&](auto& own) { return own.get() == motion; });
    return found == _motions.rend() ? nullptr : std::move(*found);
}

std::vector<Ref<Motion>> MotionList::Of(const Life& target) const
{
    std::vector<Ref<Motion>> found;
    for (const auto& motion : _motions) {
        if (motion && motion->Concerns(target) && motion->Lifetime().IsAlive())
            found.emplace_back(motion.get());
    }
    return found;
}

bool MotionList::HasOneOffChanges() const
{
    return std::ranges::any_of(_motions, [](const auto& motion) { return motion && motion->IsOneOffChange(); });
}

void MotionList::Advance(float seconds)
{
    // Callbacks may add motions and so move the vector's storage; the index and the motion's own
    // address stay valid.
    for (std::size_t i = 0, count = _motions.size(); i < count; ++i) {
        Motion* motion = _motions[i].get();
        if (!motion)
            continue;
        if (motion->IsOver() || !Guarded([&] { motion->Advance(seconds); }) || motion->IsOver())
            _motions[i].reset();
    }
    std::erase(_motions, nullptr);
}

} // namespace grellan
