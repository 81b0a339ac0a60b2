/*
 * Sorts extensions depth first: Place puts the dependencies of an extension into the result before
 * the extension itself, and PlaceDependency looks them up by class name. Cycles and dependencies
 * that aren't found are logged, and the ordering goes on.
 */
#include "framework/startup/ExtensionOrder.h"

#include "framework/Log.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

struct Ordering {
    const std::vector<Ref<AppExtension>>& extensions;
    std::vector<Ref<AppExtension>> placed = {};
    std::vector<Ref<AppExtension>> path = {};

    void Place(const Ref<AppExtension>& extension)
    {
        if (Contains(placed, extension))
            return;
        if (Contains(path, extension))
            return Log::Error("Cycled dependencies found on " + extension->GetClass().name);

        // An extension stays on the path while its dependencies are placed, so meeting it there
        // again means a cycle.
        path.push_back(extension);
        const auto dependencies = extension->Dependencies();
        // The one declared last starts first.
        for (auto needed = dependencies.rbegin(); needed != dependencies.rend(); ++needed)
            PlaceDependency(*needed, *extension);
        path.pop_back();
        // If A declares B and C, the result is C, B, A.
        placed.push_back(extension);
    }

    void PlaceDependency(const ExtensionDependencyAttribute& needed, const AppExtension& dependent)
    {
        // Only the first match in the given order is placed.
        for (const auto& candidate : extensions) {
            if (candidate->GetClass().IsA(needed.dependency()))
                return Place(candidate);
        }
        Log::Warning("Dependency " + needed.dependency() + " required by " + dependent.GetClass().name + " not found.");
    }
};

} // namespace

std::vector<Ref<AppExtension>> OrderByDependencies(const std::vector<Ref<AppExtension>>& extensions)
{
    Ordering ordering{extensions};
    for (const auto& extension : extensions)
        ordering.Place(extension);
    return ordering.placed;
}

} // namespace grellan
