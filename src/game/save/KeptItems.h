#pragma once

#include "host/core/Math.h"
#include "host/data/Value.h"

#include <functional>
#include <span>
#include <vector>

namespace grellan {

// What a file just read holds that the tables do not know yet, kept as it was read. It stays out of play, and every
// write puts it back in its place, so that it is in play again once the tables know its id.
template <class T>
class KeptItems {
public:
    // Puts one item back into the file about to be written from the record.
    using PutBack = std::function<void(const T& record, Value& file)>;

    void Keep(PutBack putBack) { _items.push_back(std::move(putBack)); }

    // A kept building still stands on its cells, which nothing else may take while it is kept: it comes back to them.
    void KeepGround(std::span<const Int3> cells) { _ground.insert(_ground.end(), cells.begin(), cells.end()); }

    // In the order they were kept, which puts the items of one list back in the order they were read.
    void PutBackInto(const T& record, Value& file) const
    {
        for (const PutBack& item : _items)
            item(record, file);
    }

    // The cells of the kept buildings
    const std::vector<Int3>& Ground() const { return _ground; }

private:
    std::vector<PutBack> _items;
    std::vector<Int3> _ground;
};

} // namespace grellan
