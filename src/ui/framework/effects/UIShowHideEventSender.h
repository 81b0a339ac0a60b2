#pragma once

#include "ui/framework/windows/UIWindowAnimated.h"

namespace grellan {

// Reports the slides of the window beside it by name, and opens or closes it when the tutorial asks.
class UIShowHideEventSender : public Component {
    CLASS(UIShowHideEventSender, Component);

public:
    // Without it, reports carry the object's name and requests are not answered.
    std::string NameOverride;
    FIELDS(NameOverride);

private:
    void OnStarted() override;
    void Relay(Event<>& progress, const Event<const std::string&>& report);
    void OnOpenRequested(const std::string& name, const std::vector<std::string>& parameters);
    void OnCloseRequested(const std::string& name);

    Ref<UIWindowAnimated> _window;
    std::string _name;
};

} // namespace grellan
