/*
 * Keeps one clickable notice for each street id, from the completed milestone until its claim. The
 * map ties the steps together: it stops duplicates, finds the notice to destroy, and lists those
 * that Tick rescales with the zoom.
 */
#include "world/streets/bubbles/UIStreetWorldNotifications.h"

#include "framework/GameEvents.h"
#include "host/render/Camera.h"
#include "host/scene/Scene.h"
#include "world/camera/CameraControls.h"
#include "world/streets/TownSign.h"

namespace grellan {

void UIStreetWorldNotifications::OnStarted()
{
    _cameraControls = Camera::Main()->GetComponentInParent<CameraControls>();
    GameEvents::StreetMilestoneCompleted.Add(this, &Self::OnStreetMilestoneCompleted);
    GameEvents::StreetMilestoneClaimed.Add(this, &Self::OnCityPartSelected);
}

void UIStreetWorldNotifications::OnStreetMilestoneCompleted(const Ref<TownSign>& townsign)
{
    // The sign repeats its event while the milestone stays unclaimed.
    if (_notificationStreetIds.contains(townsign->Id))
        return;
    const auto notice = Instantiate(ItemNotificationTemplate, &Object(), Pose{townsign->GetInfoPlatePosition()});
    notice->OnClick.Add(townsign, &TownSign::Select);
    _notificationStreetIds.emplace(townsign->Id, &notice->Object());
}

void UIStreetWorldNotifications::OnCityPartSelected(const std::string& id, int, const std::vector<Price>&)
{
    // Extracting drops the entry along with the notice, so the street can get a new one later and
    // RefreshNotifications does not touch a destroyed object. An id without a notice is ignored.
    if (const auto notice = _notificationStreetIds.extract(id))
        notice.mapped()->Destroy();
}

void UIStreetWorldNotifications::RefreshNotifications()
{
    for (const auto& [id, notice] : _notificationStreetIds)
        notice->SetLocalScale(Scale.GetValueFromRatio(_cameraControls->GetRelativeZoom()));
}

} // namespace grellan
