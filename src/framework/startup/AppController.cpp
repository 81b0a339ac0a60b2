/*
 * Runs start-up. OnCreated indexes the extensions, so GetExtension can find them before they are
 * initialized. OnStarted turns them into ordered steps for a SequenceRunner, whose events come
 * back here as progress, completion or failure.
 */
#include "framework/startup/AppController.h"

#include "framework/startup/ExtensionOrder.h"
#include "framework/startup/SequenceRunner.h"

namespace grellan {

// Defined here, where SequenceRunner is complete, because the header only declares it and
// unique_ptr must be able to delete it.
AppController::AppController() = default;
AppController::~AppController() = default;

Ref<AppExtension> AppController::GetExtension(const Class& type) const
{
    if (const auto exact = _extensionsByClass.find(&type); exact != _extensionsByClass.end())
        return exact->second;
    // With no exact match, the first live extension derived from the class wins, in the order
    // found.
    for (const auto& extension : _extensions) {
        if (extension && extension->GetClass().IsA(type))
            return extension;
    }
    return {};
}

void AppController::OnCreated()
{
    Base::OnCreated();
    for (const auto& extension : Object().GetComponentsInChildren<AppExtension>()) {
        // emplace keeps the first extension of a class; a further one stays out of the lookup.
        if (_extensionsByClass.emplace(&extension->GetClass(), extension).second)
            _extensions.push_back(extension);
        else
            Log::Warning("Duplicate extension type " + extension->GetClass().name);
    }
}

void AppController::OnStarted()
{
    Log::Debug("Initializing AppController. ");
    std::vector<SequenceStep> steps;
    for (const auto& extension : OrderByDependencies(Object().GetComponentsInChildren<AppExtension>()))
        steps.emplace_back(extension, &AppExtension::Initialize);

    // Not started yet: a step can complete at once, and its events would be missed if the handlers
    // below were not attached first.
    _runner = SequenceRunner<AppController>::RunSequenceAsync(std::move(steps), /*autoStart*/ false,
                                                              /*continueFailed*/ false);
    _runner->OnProgress.Add(this, [this](float progress) { OnProgress(progress); });
    _runner->OnComplete.Add(this, &AppController::OnInitializationCompleted);
    _runner->OnFailed.Add(this, &AppController::OnInitializationFailed);
    _runner->Run();
}

void AppController::OnInitializationCompleted()
{
    // Set before the event, so that handlers already see IsInitialized as true.
    _initialized = true;
    OnInitialized();
}

void AppController::OnInitializationFailed(const std::string& error)
{
    _failure = error;
    Log::Warning("Initialization failed: " + error);
    OnFailed(error);
}

} // namespace grellan
