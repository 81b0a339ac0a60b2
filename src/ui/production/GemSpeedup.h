#pragma once

#include <string>

namespace grellan {

class Component;
struct Production;

// Ending a production early for gems, in a factory or on a field.
namespace GemSpeedup {

// Whether there is any waiting left to buy off.
bool IsRunning(const Production* production);
int CostOf(const Production& production);
void Buy(Production* production, const Component& pressed, const std::string& actionType);

} // namespace GemSpeedup

} // namespace grellan
