/*
 * Searches for the trigger volumes that the object's live colliders overlap, then tells the
 * listener what changed since the previous search. The two lists swap roles, so the old result
 * survives while the other list is refilled.
 */
#include "host/physics/RigidBody.h"

#include "host/core/Lists.h"
#include "host/physics/Collider.h"
#include "host/scene/Roster.h"

namespace grellan {

void RigidBody::OnActivated()
{
    // The listener is looked up only here, so one added later goes unheard until the next
    // activation.
    _listener = GetComponent<IVolumeListener>();
    // Wherever it reappears, it enters afresh.
    _volumes.clear();
}

void RigidBody::LateTick()
{
    if (!_listener)
        return;
    std::swap(_volumes, _previousVolumes);
    FindVolumes();

    for (const auto& volume : _previousVolumes) {
        // The listener is tested before each call, since an earlier call may have ended it.
        if (_listener && !Contains(_volumes, volume))
            _listener->OnVolumeExited(volume);
    }
    for (const auto& volume : _volumes) {
        if (_listener && volume && !Contains(_previousVolumes, volume))
            _listener->OnVolumeEntered(volume);
    }
}

void RigidBody::FindVolumes()
{
    _volumes.clear();
    const auto addVolumesTouching = [this](const ColliderShape& shape) {
        Roster<Collider>::ForEach([&](Collider& other) {
            // The body's own triggers do not count, and a volume that several parts touch is
            // listed once.
            if (other.IsTrigger && !other.Object().IsWithin(Object()) && !Contains(_volumes, &other) &&
                shape.Overlaps(other.WorldShape()))
                _volumes.emplace_back(&other);
        });
    };
    Object().Visit(Include::ActiveOnly, [&](SceneObject& part) {
        for (const auto& component : part.Components()) {
            if (const auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->IsLive())
                addVolumesTouching(collider->WorldShape());
        }
    });
}

} // namespace grellan
