/*
 * Opens the comic book when the tutorial requests its popup, and reports the popup closed once the
 * last screen is done. In between, two events drive the state machine: a finished animation either
 * brings up the tap hint or moves straight on, and continueBook hides the hint and moves on.
 */
#include "story/ICBManager.h"

#include "framework/TutorialEvents.h"
#include "host/core/Logger.h"
#include "host/scene/SceneObject.h"
#include "story/ICBEvents.h"

namespace grellan {

void ICBManager::OnStarted()
{
    TutorialEvents::PopupOpenRequested.Add(this, &ICBManager::ActivateByTutorial);
}

void ICBManager::ActivateByTutorial(const std::string& popupName, const std::vector<std::string>&)
{
    // A request made while the book is showing is ignored; otherwise it would replace the state
    // machine in the middle of the book.
    if (popupName != WindowName || Book().IsActiveSelf())
        return;
    Logger::Info("Book starting ...");
    Book().SetActive(true);
    _screenUIManager->Activate();
    ICBEvents::animationComplete.Add(this, &ICBManager::AnimationComplete);
    ICBEvents::continueBook.Add(this, &ICBManager::ContinueProcess);
    _screenUIManager->InitializeScreens();
    _stateMachine = std::make_unique<ICBStateMachine>(*_screenUIManager);
    // Set before the first state is entered, so the end of the book can be reported from then on.
    _stateMachine->FinishAction = {this, &ICBManager::OnFinish};
    _stateMachine->SetFirstState();
}

void ICBManager::AnimationComplete(bool needTap)
{
    if (needTap)
        _icbTapManager->ActivateTapInfoPanel();
    else
        ContinueProcess();
}

void ICBManager::ContinueProcess()
{
    _icbTapManager->DeactivateTapInfoPanel();
    _stateMachine->ContinueProcess();
}

void ICBManager::OnFinish()
{
    Logger::Info("COMIC BOOK FINISH !!!");
    // This runs inside the state machine's own ContinueProcess, so the machine is not destroyed
    // here; the next request replaces it.
    ICBEvents::animationComplete.Remove(this, &ICBManager::AnimationComplete);
    ICBEvents::continueBook.Remove(this, &ICBManager::ContinueProcess);
    _screenUIManager->Deactivate();
    // Hiding the book also lets a later request pass the check in ActivateByTutorial.
    Book().SetActive(false);
    TutorialEvents::PopupCloseComplete(WindowName);
}

SceneObject& ICBManager::Book() const
{
    return *Object().Children().front();
}

} // namespace grellan
