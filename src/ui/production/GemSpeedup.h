#pragma once

#include <string>

namespace grellan {

struct Production;

// Ending a production early for gems, in a factory or on a field.
namespace GemSpeedup {

// Whether there is any waiting left to buy off.
bool IsRunning(const Production* production);
int CostOf(const Production& production);
// False, with nothing changed, when the gems are lacking.
bool Buy(Production& production, const std::string& actionType);

} // namespace GemSpeedup

} // namespace grellan
