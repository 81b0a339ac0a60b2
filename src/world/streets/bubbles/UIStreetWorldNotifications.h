#pragma once

#include "framework/prices/Price.h"
#include "framework/random/MinMax.h"
#include "host/widgets/Button.h"

#include <map>

namespace grellan {

class CameraControls;
class TownSign;

// Hangs a notice over the sign of each street that has a milestone to claim.
class UIStreetWorldNotifications : public Component {
    CLASS(UIStreetWorldNotifications, Component);

public:
    Ref<Button> ItemNotificationTemplate;
    // From the nearest zoom to the farthest
    MinMaxFloat Scale{1, 1};
    FIELDS(ItemNotificationTemplate, Scale);

private:
    void OnStarted() override;
    void Tick() override { RefreshNotifications(); }

    void OnStreetMilestoneCompleted(const Ref<TownSign>& townsign);
    void OnCityPartSelected(const std::string& id, int milestone, const std::vector<Price>& rewards);
    void RefreshNotifications();

    std::map<std::string, Ref<SceneObject>> _notificationStreetIds;
    Ref<CameraControls> _cameraControls;
};

} // namespace grellan
