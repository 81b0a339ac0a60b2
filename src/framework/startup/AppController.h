#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

template <class T>
class SequenceRunner;

// Finds the extensions on and below its object, starts them in the order of their dependencies, and hands them out.
class AppController : public SingletonComponent<AppController> {
    CLASS(AppController, SingletonComponent<AppController>);

public:
    AppController();
    ~AppController() override;

    // How start-up is going. The first failure stops it for good.
    Event<const std::string&> OnFailed;
    Event<float> OnProgress;
    Event<> OnInitialized;
    bool IsInitialized() const { return _initialized; }
    const std::optional<std::string>& Failure() const { return _failure; }

    // The extension of exactly this class, or else the first one derived from it, or nothing.
    template <class T>
    Ref<T> GetExtension() const
    {
        return static_cast<T*>(GetExtension(ClassOf<T>()).Get());
    }
    Ref<AppExtension> GetExtension(const Class& type) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnInitializationCompleted();
    void OnInitializationFailed(const std::string& error);

    std::vector<Ref<AppExtension>> _extensions;
    std::unordered_map<const Class*, Ref<AppExtension>> _extensionsByClass;
    std::unique_ptr<SequenceRunner<AppController>> _runner;
    bool _initialized = false;
    std::optional<std::string> _failure;
};

} // namespace grellan
