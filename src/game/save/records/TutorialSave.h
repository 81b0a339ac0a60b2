#pragma once

#include "host/data/Fields.h"

namespace grellan {

// The groups of tutorial steps that are switched on.
struct TutorialSave {
    std::vector<std::string> EnabledGroups;
    FIELDS(EnabledGroups);
};

} // namespace grellan
