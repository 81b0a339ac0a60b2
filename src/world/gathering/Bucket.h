#pragma once

#include "framework/random/MinMax.h"
#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"
#include "host/physics/RigidBody.h"

namespace grellan {

class ParticleSystem;

// The bucket in the player's hand. It fills as it is swept through a source, and shows only while it is carried.
class Bucket : public VostrelBehaviour, public ISelectable, public IVolumeListener {
    CLASS(Bucket, VostrelBehaviour);

public:
    float DragDistanceToFill = 1;
    // Side by side: the name of a source's trigger volume, what it gives, and how that looks in the bucket.
    std::vector<std::string> AcceptedBuildingNames, ResultingResourceIds;
    std::vector<Ref<SceneObject>> Fills;
    float DragHeight = 1;
    // The surface of the contents, and its local height from empty to full
    Ref<SceneObject> FillLevel;
    MinMaxFloat FillLevelY;
    Vec3 ClickBumpScale{0};
    float ClickBumpDuration = 0;
    int ClickBumpVibrations = 0;
    // Left behind by a full bucket, so it must not be among the bucket's children.
    Ref<ParticleSystem> Splash;
    FIELDS(DragDistanceToFill, AcceptedBuildingNames, ResultingResourceIds, Fills, DragHeight, FillLevel, FillLevelY,
           ClickBumpScale, ClickBumpDuration, ClickBumpVibrations, Splash);

    void Select() override;
    // Puts it under the pointer, which it follows until it is full or let go.
    bool SelectStartDrag() override;
    float GetRelativeFillLevel() const { return InverseLerp(0, DragDistanceToFill, _draggedDistance); }

    void OnVolumeEntered(Ref<Collider> other) override;
    void OnVolumeExited(Ref<Collider> other) override;

private:
    void OnCreated() override;
    void Tick() override;

    void FollowPointer();
    void HandOver();
    void PutAway();
    void Empty();
    void ShowFill(int source);
    void UpdateFillLevel();

    std::string _definitionId;
    bool _isDragging = false;
    float _draggedDistance = 0;
    Vec3 _lastMouseGroundPosition{0};
    bool _isOverBuilding = false;
    Ref<Collider> _currentBuildingCollider;
};

} // namespace grellan
