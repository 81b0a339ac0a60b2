#include "game/save/VostrelGameSave.h"

#include "framework/Log.h"
#include "game/definitions/Definitions.h"
#include "game/save/SaveCheck.h"
#include "host/render/Camera.h"
#include "world/camera/CameraAutoFocus.h"

namespace grellan {

namespace {

// The main camera's object, if it sits under a rig.
Ref<SceneObject> RiggedCamera()
{
    const auto camera = Camera::Main();
    return camera && camera->Object().Parent() ? &camera->Object() : nullptr;
}

// From a pose that is missing or damaged, no gesture could bring the camera back.
bool LooksDownOnTheTown(const CameraSave& pose)
{
    constexpr float LeastSlope = 0.3f, LowestHeight = 1, FarthestDistance = 300;
    const Quat rotation = FromEuler(pose.RigRotation);
    const Vec3 eye = pose.RigPosition + rotation * pose.CameraPosition;
    return (rotation * Vec3(0, 0, 1)).y < -LeastSlope && eye.y > LowestHeight && glm::length(eye) < FarthestDistance;
}

} // namespace

Value VostrelGameSave::Snapshot()
{
    BeforeSave();
    return FileOf(CurrentSaveData());
}

std::vector<std::string> VostrelGameSave::TakeOutUnknownItems(SaveData& record, const Value& file,
                                                              KeptItems<SaveData>& kept)
{
    return ResolveSavedIds(record, file, kept);
}

void VostrelGameSave::OnNewPlayer()
{
    AddNewPlayerResources();
    SaveCamera();
}

void VostrelGameSave::OnLoad()
{
    KeepLevelInTable();
    LoadCamera();
}

// A level past the top one asks for no experience and offers no jobs or quests, or lies behind a gap in the table that
// play could never cross; it comes from a file of a game with more levels, or a damaged one. The reading refuses a
// level below 1.
void VostrelGameSave::KeepLevelInTable()
{
    int& level = CurrentSaveData().PlayerSave.Level;
    const int top = App::Definitions().GetTopPlayerLevel();
    if (level <= top)
        return;
    Log::Warning(fmt::format("The saved level {} lies past the top level, {}; going on from there", level, top));
    level = top;
}

void VostrelGameSave::AddNewPlayerResources()
{
    const auto& starts = App::Definitions().GetDefinitions().Starts;
    if (starts.empty())
        throw Error("The table Start has no row for the new player");
    ResourcesData& held = CurrentSaveData().ResourcesData;
    for (const Price& price : starts.front().Resources) {
        held.Keys.push_back(price.Resource);
        held.Amounts.push_back(price.Amount);
    }
}

void VostrelGameSave::SaveCamera()
{
    const auto camera = RiggedCamera();
    if (!camera)
        return;
    // A fixed view is not saved, but the town view behind it. It never turns the rig.
    const auto& town = CameraAutoFocus::Remembered();
    const bool isFixed = town.CameraIsInMinionWindow;
    CurrentSaveData().CameraSave = {
        .RigPosition = isFixed ? town.OriginalCameraRigPosition : camera->Parent()->Position(),
        .CameraPosition = isFixed ? town.OriginalCameraLocalPosition : camera->LocalPosition(),
        .RigRotation = ToEuler(camera->Parent()->Rotation()),
    };
}

void VostrelGameSave::LoadCamera()
{
    const auto camera = RiggedCamera();
    const CameraSave& pose = CurrentSaveData().CameraSave;
    if (!camera || !LooksDownOnTheTown(pose))
        return;
    camera->SetLocalPosition(pose.CameraPosition);
    camera->Parent()->SetPosition(pose.RigPosition);
    camera->Parent()->SetRotation(FromEuler(pose.RigRotation));
}

VostrelGameSave& App::GameSave()
{
    return Get<VostrelGameSave>();
}

SaveData& App::CurrentSaveData()
{
    return GameSave().CurrentSaveData();
}

SettingsSave& App::AudioSettings()
{
    return CurrentSaveData().SettingsSave;
}

} // namespace grellan
