#pragma once

#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"

namespace grellan {

class CityCharacter;
struct CityCharacterSave;

// The sign of a street: a tap opens the street's window, and its notices appear above it.
class TownSign : public VostrelBehaviour, public ISelectable {
    CLASS(TownSign, VostrelBehaviour);

public:
    std::string Id;
    Ref<SceneObject> NotificationPosition;
    FIELDS(Id, NotificationPosition);

    void Select() override;
    bool SelectStartDrag() override { return false; }

    Vec3 GetInfoPlatePosition() const;
    // Asks for a notice if the street has a milestone to claim.
    void CheckClaimableMilestone();

private:
    void OnStarted() override;
    void OnLoadingCompleted() override { CheckClaimableMilestone(); }
    void OnCharacterJobCompleted(const Ref<CityCharacter>& character, const std::shared_ptr<CityCharacterSave>&);
};

} // namespace grellan
