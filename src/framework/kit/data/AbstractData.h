#pragma once

#include "framework/kit/data/ValueCast.h"
#include "framework/startup/AppController.h"

namespace grellan {

// A record whose fields can be read out as a snapshot, a map by field name, and filled from one.
// Its class lists them with FIELDS and is added to the ClassRegistry.
class AbstractData : public Injectable<AppController>, public Tracked {
public:
    FIELDS();

    virtual ~AbstractData() = default;

    Value GetSnapshot() const;
    // Keys that name no field are ignored. A field that cannot take its value keeps its own, with an error logged.
    void BindFromSnapshot(const Value& snapshot);

    // The binding's conversions
    template <class T>
    static T CastObject(const Value& value)
    {
        return FromValue<T>(ValueCast::To<T>().AsElement(value));
    }

    template <class T>
    static std::vector<T> CastList(const Value& list)
    {
        return CastField<std::vector<T>>(list);
    }

    template <class T>
    static std::vector<T> CastArray(const Value& list)
    {
        return CastList<T>(list);
    }

    template <class T>
    static std::map<std::string, T> CastDictionary(const Value& map)
    {
        return CastField<std::map<std::string, T>>(map);
    }

protected:
    const Class& GetClass() const;

private:
    template <class T>
    static T CastField(const Value& value)
    {
        return FromValue<T>(ValueCast::To<T>().AsField(value));
    }

    void BindField(const Field& field, void* address, const Value& value);
};

} // namespace grellan
