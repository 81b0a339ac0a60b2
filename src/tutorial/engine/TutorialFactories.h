#pragma once

#include <memory>
#include <string>

namespace grellan {

class TutorialAction;
class TutorialTrigger;
struct TutorialDefinition;

// Both make the kind that a row names, and throw when there is none.
namespace TutorialTriggerFactory {
std::string ClassNameOf(const TutorialDefinition& row);
std::unique_ptr<TutorialTrigger> CreateFromDefinition(const TutorialDefinition& row);
} // namespace TutorialTriggerFactory

namespace TutorialActionFactory {
std::unique_ptr<TutorialAction> CreateFromDefinition(const TutorialDefinition& row);
} // namespace TutorialActionFactory

} // namespace grellan
