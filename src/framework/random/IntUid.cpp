/*
 * Hands out random ints and keeps those in use in a set.
 */
#include "framework/random/IntUid.h"

#include "host/core/Random.h"
#include "host/core/Run.h"

#include <limits>
#include <unordered_set>

namespace grellan {

namespace {

struct ActiveIds : std::unordered_set<int> {};

} // namespace

int IntUid::Get()
{
    while (true) {
        const int uid = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // insert reports false for an id in use, and the loop draws again.
        if (PerRun<ActiveIds>().insert(uid).second)
            return uid;
    }
}

void IntUid::Return(int uid)
{
    PerRun<ActiveIds>().erase(uid);
}

} // namespace grellan
