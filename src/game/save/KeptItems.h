#pragma once

#include "host/data/Value.h"

#include <functional>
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

    // In the order they were kept, which puts the items of one list back in the order they were read.
    void PutBackInto(const T& record, Value& file) const
    {
        for (const PutBack& item : _items)
            item(record, file);
    }

    std::size_t Count() const { return _items.size(); }

private:
    std::vector<PutBack> _items;
};

} // namespace grellan
