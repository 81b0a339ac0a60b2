#pragma once

#include "ui/framework/UIBase.h"

namespace grellan {

class Button;

// Shows and hides one content object. Windows stand in the scene for the whole run; code only opens and closes them.
class UIWindow : public UIBase {
    CLASS(UIWindow, UIBase);

public:
    Ref<SceneObject> uiObject;
    bool DefaultState = true;
    FIELDS(uiObject, DefaultState);

    Event<> OnOpen;
    Event<> OnClose;

    virtual void Open() { OpenInstant(); }
    virtual void Close() { CloseInstant(); }
    void OpenInstant();
    void CloseInstant();
    ACTIONS(Open, Close);

    bool IsOpen() const { return uiObject->IsActiveSelf(); }
    bool IsClosed() const { return !IsOpen(); }

protected:
    void OnCreated() override;

    // Where a window fills itself, and where it lets go.
    virtual void BeforeOpen() {}
    virtual void BeforeClose() {}
    void BeginClose();

    // For BeforeOpen: the handler leaves the event again just ahead of BeforeClose.
    template <class AnEvent>
    void ListenWhileOpen(AnEvent& event, const typename AnEvent::Handler& handler)
    {
        event.Add(handler);
        _leaveEvents.Add(this, [&event, handler] { event.Remove(handler); });
    }

    // Buttons that are not set are skipped.
    void CloseOnClick(std::initializer_list<Ref<Button>> buttons);

private:
    void LeaveEvents() { std::exchange(_leaveEvents, {})(); }

    Event<> _leaveEvents;
};

} // namespace grellan
