/*
 * Keeps a stack of clean-ups through which per-run objects are deleted at the end.
 */
#include "host/core/Run.h"

#include <vector>

namespace grellan {

namespace {

struct CleanUp {
    void (*run)(void*);
    void* subject;
};

std::vector<CleanUp> cleanUps;

} // namespace

void AtEndOfRun(void (*cleanUp)(void*), void* subject)
{
    cleanUps.push_back({cleanUp, subject});
}

void EndRun()
{
    while (!cleanUps.empty()) {
        const CleanUp last = cleanUps.back();
        // Removed before it runs, since a clean-up may register another.
        cleanUps.pop_back();
        last.run(last.subject);
    }
}

Tracked* WholeRun()
{
    return &PerRun<Tracked>();
}

} // namespace grellan
