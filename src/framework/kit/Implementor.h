#pragma once

#include <typeindex>
#include <vector>

namespace grellan {

// Lists, in an event or a model, the interfaces under which it is known besides its own class.
#define IMPLEMENTS(...)                                                                                                \
    std::vector<std::type_index> Interfaces() const override                                                           \
    {                                                                                                                  \
        return ::grellan::Implementor::List<__VA_ARGS__>();                                                            \
    }                                                                                                                  \
    static_assert(true)

// Something that can name its interfaces, which C++ does not tell from other bases.
class Implementor {
public:
    virtual ~Implementor() = default;
    virtual std::vector<std::type_index> Interfaces() const { return {}; }

    template <class... Types>
    static std::vector<std::type_index> List()
    {
        return {typeid(Types)...};
    }
};

} // namespace grellan
