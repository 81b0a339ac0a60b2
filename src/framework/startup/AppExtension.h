#pragma once

#include "framework/startup/Injectable.h"
#include "framework/startup/Outcome.h"

namespace grellan {

class AppController;

// Names, in an extension's class, the extensions that start before it. Forward declarations of them are enough.
#define DEPENDS_ON(...)                                                                                                \
    std::vector<::grellan::ExtensionDependencyAttribute> Dependencies() const override                                 \
    {                                                                                                                  \
        return ::grellan::ExtensionDependencyAttribute::List<__VA_ARGS__>(Base::Dependencies());                       \
    }                                                                                                                  \
    static_assert(true)

// One entry of DEPENDS_ON.
class ExtensionDependencyAttribute {
public:
    template <class... Extensions>
    static std::vector<ExtensionDependencyAttribute> List(std::vector<ExtensionDependencyAttribute> inherited)
    {
        inherited.insert(inherited.begin(), {ExtensionDependencyAttribute(typeid(Extensions*))...});
        return inherited;
    }

    const std::string& dependency() const { return _dependency; }

private:
    // Only a pointer has a type_info while its class is incomplete.
    explicit ExtensionDependencyAttribute(const std::type_info& pointer);

    std::string _dependency;
};

// A manager or service under the AppController, which starts them one after another.
class AppExtension : public InjectableBehaviour<AppController> {
    CLASS(AppExtension, InjectableBehaviour<AppController>);

public:
    // Start-up waits until one of the two is called. Throwing counts as a failure.
    virtual void Initialize(CompletionCallback onComplete, FailureCallback onFailed) = 0;

    virtual std::vector<ExtensionDependencyAttribute> Dependencies() const { return {}; }
};

} // namespace grellan
