#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace grellan {

class BuildingBehaviour;
class BuildingBehaviourData;
class CameraControls;
struct BuildingDefinition;
struct CameraMoveEvent;

// Glides the camera to whatever is selected, and holds it in fixed views from which it returns to where it was.
class CameraAutoFocus : public Component {
    CLASS(CameraAutoFocus, Component);

public:
    // The town view that was left for a fixed one.
    struct TownView {
        bool CameraIsInMinionWindow = false;
        Vec3 OriginalCameraRigPosition{0};
        Vec3 OriginalCameraLocalPosition{0};
        Quat OriginalCameraRotation = NoRotation;
    };

    float CameraAutomaticMoveSpeed = 0;
    FIELDS(CameraAutomaticMoveSpeed);

    static TownView& Remembered() { return PerRun<TownView>(); }

    void CameraMove(Vec3 position) { Glide(position, CameraAutomaticMoveSpeed); }

private:
    void OnCreated() override;

    void BuildingSelected(const Ref<BuildingBehaviour>& building);
    void ActionBuildingPlacedOnGrid(const Ref<BuildingBehaviourData>& model, const BuildingDefinition&);
    void TutorialCameraMove(const CameraMoveEvent& evt);
    Tween Glide(Vec3 target, float speed);

    void LockCamera();
    // The object marks the camera's pose, and its parent the pivot's position.
    void FixedFocusStart(const Ref<SceneObject>& camPos);
    void FixedFocusEnd();

    SceneObject& Pivot() const;
    SceneObject& CameraObject() const;

    Ref<CameraControls> _cameraControls;
    // Toward a building just taken out of the build list, while the finger still holds it
    Tween _toPlacement;
};

} // namespace grellan
