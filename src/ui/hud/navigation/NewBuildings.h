#pragma once

#include <string_view>

namespace grellan {

class Text;

// What the level just reached has added to the build menu.
namespace NewBuildings {

int Fields();
// Those of the level's own list, by category.
int In(std::string_view category);
bool AnyListed();

// A badge is the parent of its text; a count of 0 hides it.
void SetNewNotification(Text& text, int count);

} // namespace NewBuildings

} // namespace grellan
