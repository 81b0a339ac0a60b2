#pragma once

#include "host/scene/Component.h"

namespace grellan {

class Collider;

// Hears of the trigger volumes that the RigidBody on its object meets.
class IVolumeListener {
public:
    virtual void OnVolumeEntered(Ref<Collider> volume) = 0;
    // Also when the volume was switched off or destroyed.
    virtual void OnVolumeExited(Ref<Collider> volume) = 0;

protected:
    ~IVolumeListener() = default;
};

// Makes one thing of the colliders on and below its object: ray hits name it, and it enters and leaves trigger volumes.
// No force ever moves it.
class RigidBody final : public Component {
    CLASS(RigidBody, Component);

private:
    void OnActivated() override;
    void LateTick() override;
    void FindVolumes();

    Ref<IVolumeListener> _listener;
    std::vector<Ref<Collider>> _volumes, _previousVolumes;
};

} // namespace grellan
