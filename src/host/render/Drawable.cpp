/*
 * Keeps live drawables in a per-run list where each knows its own index, so that leaving needs no
 * search.
 */
#include "host/render/Drawable.h"

namespace grellan {
namespace {

struct LiveDrawables : std::vector<Drawable*> {};

} // namespace

std::span<Drawable* const> Drawable::All()
{
    return PerRun<LiveDrawables>();
}

void Drawable::OnActivated()
{
    auto& live = PerRun<LiveDrawables>();
    _place = live.size();
    live.push_back(this);
}

void Drawable::OnDeactivated()
{
    auto& live = PerRun<LiveDrawables>();
    // The last entry fills the gap and learns its new index; if this is the last, nothing moves.
    live[_place] = live.back();
    live[_place]->_place = _place;
    live.pop_back();
}

} // namespace grellan
