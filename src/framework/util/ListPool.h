#pragma once

#include <memory>
#include <queue>
#include <vector>

namespace grellan {

// Lends out lists and takes them back, so that their memory is used again.
template <class T>
class ListPool {
public:
    using List = std::unique_ptr<std::vector<T>>;

    List Get()
    {
        if (_idle.empty())
            return std::make_unique<std::vector<T>>();
        List oldest = std::move(_idle.front());
        _idle.pop();
        return oldest;
    }

    void Return(List list)
    {
        list->clear();
        _idle.push(std::move(list));
    }

private:
    std::queue<List> _idle;
};

} // namespace grellan
