#pragma once

#include "host/core/Lists.h"
#include "host/data/Fields.h"

namespace grellan {

// A map that keeps its order, and is stored as a list of keys beside a list of values.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    const std::vector<TKey>& Keys() const { return _keys; }
    const std::vector<TValue>& Values() const { return _values; }

    const TValue* Find(const TKey& key) const
    {
        const int index = IndexOf(_keys, key);
        return index < 0 ? nullptr : &_values[index];
    }

    TValue& operator[](const TKey& key)
    {
        if (const int index = IndexOf(_keys, key); index >= 0)
            return _values[index];
        _keys.push_back(key);
        return _values.emplace_back();
    }

    bool Remove(const TKey& key)
    {
        const int index = IndexOf(_keys, key);
        if (index < 0)
            return false;
        _keys.erase(_keys.begin() + index);
        _values.erase(_values.begin() + index);
        return true;
    }

    // Of a repeated key the last value counts, and a key without a value is dropped.
    void AfterRead()
    {
        const auto keys = std::exchange(_keys, {});
        auto values = std::exchange(_values, {});
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
            (*this)[keys[i]] = std::move(values[i]);
    }

private:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    FIELDS(_keys, _values);
};

} // namespace grellan
