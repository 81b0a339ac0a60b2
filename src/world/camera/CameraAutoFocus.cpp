/*
 * Turns selections, placements and tutorial requests into glides of the camera pivot, and jumps
 * between the town view and fixed views. Each glide first kills the pivot's tweens, so the newest
 * target wins. Entering a fixed view stores the town pose in shared state, which CameraTouchRotate
 * also reads, and switches CameraControls off; leaving restores both.
 */
#include "world/camera/CameraAutoFocus.h"

#include "framework/GameEvents.h"
#include "framework/TutorialEvents.h"
#include "game/definitions/Constants.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/jobs/CityCharacter.h"
#include "host/render/Camera.h"
#include "world/camera/CameraControls.h"
#include "world/grid/Blocker.h"
#include "world/minions/Minion.h"

namespace grellan {

namespace {

constexpr Vec3 FactoryOffset{2.5f, 0, 2.5f};

} // namespace

void CameraAutoFocus::OnCreated()
{
    // Cleared here because it is not a member: a flag left set would keep the next lock from
    // storing its view.
    Remembered() = {};
    _cameraControls = GetComponent<CameraControls>();

    const auto moveToSelected = [this](const auto& selected) { CameraMove(selected->Object().Position()); };
    GameEvents::BlockerSelected.Add(this, moveToSelected);
    GameEvents::CityCharacterSelected.Add(this, moveToSelected);
    GameEvents::CityCharacterJobListHeadClicked.Add(this, moveToSelected);
    GameEvents::BuildingSelected.Add(this, &Self::BuildingSelected);
    GameEvents::MinionSelected.Add(this, moveToSelected);
    GameEvents::BuildingPlacedOnGrid.Add(this, &Self::ActionBuildingPlacedOnGrid);
    // Where the finger lets go of a new building, the town stops, so that the building stays under it.
    GameEvents::BuildingMoveFinished.Add(this, [this] { _toPlacement.Kill(); });
    GameEvents::CameraMove.Add(this, &Self::CameraMove);
    TutorialEvents::CameraMove.Add(this, &Self::TutorialCameraMove);
    GameEvents::FocusCameraToPosition.Add(this, &Self::FixedFocusStart);
    GameEvents::LockCamera.Add(this, &Self::LockCamera);
    GameEvents::UnfocusFocusedCamera.Add(this, &Self::FixedFocusEnd);
}

void CameraAutoFocus::BuildingSelected(const Ref<BuildingBehaviour>& building)
{
    // Buildings of this list are framed off centre: one at (10, 0, 4) sends the pivot to (12.5, 0,
    // 6.5).
    const bool isFactory = building->Definition().UiList == Constants::CategoryBuilding;
    CameraMove(building->Object().Position() + (isFactory ? FactoryOffset : Vec3(0)));
}

void CameraAutoFocus::ActionBuildingPlacedOnGrid(const Ref<BuildingBehaviourData>& model, const BuildingDefinition&)
{
    _toPlacement = Glide(model->Object().Position(), CameraAutomaticMoveSpeed);
}

void CameraAutoFocus::TutorialCameraMove(const CameraMoveEvent& evt)
{
    // The callback is copied, since evt is only a reference and may be gone when the glide ends.
    Glide(evt.Position, evt.Duration).OnComplete({this, [arrived = evt.OnMoveCompletedCallback] { arrived(); }});
}

Tween CameraAutoFocus::Glide(Vec3 target, float speed)
{
    Tween::KillAll(Pivot());
    const auto tell = [] { GameEvents::CameraMoved(); };
    // The pivot stays at height 0, so a target at (3, 2, 5) leads to (3, 0, 5).
    return Tween::Move(Pivot(), {target.x, 0, target.z}, speed).SpeedBased().OnStep({this, tell});
}

void CameraAutoFocus::LockCamera()
{
    // From one fixed view to the next, the way back stays the town view.
    if (!Remembered().CameraIsInMinionWindow)
        Remembered() = {true, Pivot().Position(), CameraObject().LocalPosition(), CameraObject().Rotation()};
    // A glide still running would carry the pivot out of the fixed view.
    Tween::KillAll(Pivot());
    _cameraControls->SetEnabled(false);
    _cameraControls->ElasticZoomEnabled = false;
}

void CameraAutoFocus::FixedFocusStart(const Ref<SceneObject>& camPos)
{
    // Goes first, because it stores the pose that the next lines overwrite.
    LockCamera();
    // The camera is a child of the pivot, so the pivot moves first. The other way round it would
    // carry the camera off its mark.
    Pivot().SetPosition(camPos->Parent()->Position());
    CameraObject().SetPosition(camPos->Position());
    CameraObject().SetRotation(camPos->Rotation());
}

void CameraAutoFocus::FixedFocusEnd()
{
    _cameraControls->SetEnabled(true);
    TownView& view = Remembered();
    // Clears the flag, and leaves the pose alone if no fixed view was active.
    if (!std::exchange(view.CameraIsInMinionWindow, false))
        return;
    Tween::KillAll(Pivot());
    Pivot().SetPosition(view.OriginalCameraRigPosition);
    CameraObject().SetLocalPosition(view.OriginalCameraLocalPosition);
    CameraObject().SetRotation(view.OriginalCameraRotation);
    _cameraControls->ElasticZoomEnabled = true;
}

SceneObject& CameraAutoFocus::Pivot() const
{
    return *_cameraControls->CameraPivot;
}

SceneObject& CameraAutoFocus::CameraObject() const
{
    return _cameraControls->Camera->Object();
}

} // namespace grellan
