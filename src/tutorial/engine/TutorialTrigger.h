#pragma once

#include "host/core/Event.h"
#include "host/tween/Tween.h"
#include "tutorial/engine/TutorialConditions.h"
#include "tutorial/engine/TutorialParameters.h"

namespace grellan {

class TutorialManager;
struct TutorialDefinition;

// Decides when a row fires. Its subscription and its pending delay end with it.
class TutorialTrigger : public Tracked, public TutorialParameters {
public:
    static constexpr int Unlimited = -1;

    virtual ~TutorialTrigger() { UnRegister(); }
    void Init(const TutorialDefinition& row, const TutorialManager& manager, Callback<> executeCallback);

    // How often it may still fire, and how often after its group is enabled.
    int TriggerCount = 0;
    int TriggerCountDefault = 0;

protected:
    // Subscribes to the kind's event and reads its parameters.
    virtual void Register() = 0;
    void UnRegister() { _unsubscribe(); }
    template <class... Args>
    void Listen(HubEvent<Args...>& event, auto function)
    {
        const Callback<void(Args...)> handler{this, std::move(function)};
        event.Add(handler);
        _unsubscribe = {this, [&event, handler] { event.Remove(handler); }};
    }
    // For the kind to call when its event matches.
    void Trigger();

private:
    const TutorialManager* _tutorialManager = nullptr;
    std::string _group;
    TutorialConditions _condition;
    float _delay = 0;
    Tween _delayedCall;
    Callback<> _executeCallback;
    Callback<> _unsubscribe;
};

} // namespace grellan
