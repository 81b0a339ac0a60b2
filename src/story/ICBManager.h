#pragma once

#include "story/ICBStateMachine.h"
#include "story/ICBTapManager.h"

namespace grellan {

// Plays the interactive comic book when the tutorial asks for it. The book is the first child of its object.
class ICBManager : public Component {
    CLASS(ICBManager, Component);

public:
    static constexpr const char* WindowName = "InteractiveComicBook3D";

private:
    void OnStarted() override;
    void ActivateByTutorial(const std::string& popupName, const std::vector<std::string>& parameters);
    void AnimationComplete(bool needTap);
    void ContinueProcess();
    void OnFinish();
    SceneObject& Book() const;

    Ref<ICBScreenUIManager> _screenUIManager;
    Ref<ICBTapManager> _icbTapManager;
    FIELDS(_screenUIManager, _icbTapManager);

    std::unique_ptr<ICBStateMachine> _stateMachine;
};

} // namespace grellan
