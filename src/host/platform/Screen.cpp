/*
 * Holds the surface size for each run, at least 1 by 1, so that Aspect never divides by zero.
 */
#include "host/platform/Screen.h"

#include "host/core/Run.h"

namespace grellan {

namespace {

struct Surface {
    Int2 size{1};
};

} // namespace

Int2 Screen::Size()
{
    return PerRun<Surface>().size;
}

void Screen::Resize(Int2 size)
{
    PerRun<Surface>().size = glm::max(size, Int2(1));
}

} // namespace grellan
