/*
 * Keeps the active outline targets in one list for the run, in order of activation, and finds a
 * drawable's colour by scanning it.
 */
#include "host/render/Outline.h"

namespace grellan {
namespace {

struct LiveTargets : std::vector<OutlineTarget*> {};

} // namespace

std::optional<Color> OutlineTarget::ColorAround(const Drawable& drawable)
{
    // When several targets list the same drawable, the one activated first wins.
    for (const OutlineTarget* target : PerRun<LiveTargets>())
        if (std::ranges::any_of(target->Renderers, [&](const auto& listed) { return listed == &drawable; }))
            return target->OutlineColor;
    return std::nullopt;
}

void OutlineTarget::OnActivated()
{
    PerRun<LiveTargets>().push_back(this);
}

void OutlineTarget::OnDeactivated()
{
    std::erase(PerRun<LiveTargets>(), this);
}

} // namespace grellan
