#include "story/screens/BaseGraphUIController.h"

#include "story/ICBEvents.h"
#include "story/UIComponentExtensions.h"

namespace grellan {

// The listeners outlast a reading of the book; a second set would turn two pages with each tap.
void BaseGraphUIController::InitializeListeners()
{
    if (std::exchange(_isListening, true))
        return;
    InitializeGraphListeners();
    UIComponentExtensions::AddListener(*_continueButton, {this, &BaseGraphUIController::Continue});
}

void BaseGraphUIController::EnterAnimation()
{
    _currentAnimation = FirstAnimation;
    Activate();
    PlayAnimation();
}

void BaseGraphUIController::GraphAnimationComplete(const std::string&)
{
    ICBEvents::animationComplete(false);
}

void BaseGraphUIController::InitializeGraphListeners()
{
    _graphController->Listen(NAME_ANIM_COMPLETE, {this, &BaseGraphUIController::GraphAnimationComplete});
}

void BaseGraphUIController::PlayAnimation()
{
    SetContinueButtonInteractable(false);
    AnimationGraph::Broadcast(fmt::format("{0}-Anim{1}", _graphAnimEventPrefix, _currentAnimation++));
}

} // namespace grellan
