/*
 * Manages the shared cells that tell weak handles whether their target still exists.
 */
#include "host/core/Ref.h"

#include "host/core/Error.h"

namespace grellan {

void Life::Release() noexcept
{
    if (--_cell->holders == 0)
        delete _cell;
}

Tracked::~Tracked()
{
    if (_life._cell)
        _life._cell->alive = false;
}

const Life& Tracked::Lifetime() const
{
    // Made on first request, so objects nobody refers to need no cell.
    if (!_life._cell)
        _life._cell = new Life::Cell;
    return _life;
}

void Tracked::Expire()
{
    Lifetime()._cell->alive = false;
}

void ThrowDeadRef()
{
    throw Error("Used a reference that is not set, or whose target was destroyed");
}

} // namespace grellan
