#pragma once

namespace grellan {

class TweenArrowAnimation;
class UIDraggable;

// A tool and the arrow that shows where to take it. Both make way for the target while the tool is carried.
namespace ToolHint {

void Bind(UIDraggable& tool, TweenArrowAnimation& arrow);
// For the opening of their window
void Reset(UIDraggable& tool, TweenArrowAnimation& arrow);

} // namespace ToolHint

} // namespace grellan
