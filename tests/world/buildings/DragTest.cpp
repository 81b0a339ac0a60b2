#include "drive/Finger.h"
#include "drive/Targets.h"
#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/buildings/BuildingBehaviour.h"
#include "game/economy/buildings/BuildingBehaviourData.h"
#include "game/economy/buildings/BuildingManager.h"
#include "game/save/SaveData.h"
#include "game/save/records/BuildingData.h"
#include "host/input/Input.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "support/GameTest.h"
#include "world/grid/GridManager.h"
#include "world/selection/RayCastHelperSmall.h"

namespace grellan {
namespace {

// Where the camera of a grown town may stand: a street runs through the middle of the screen, and no tile lies there.
constexpr Vec3 OverTheStreet{36.2f, 0, 8.4f};

// A finger that carries a building over the town: the one from the build list, or one that stands in it. The town
// stays still under it, but for the one glide to a new building and the pan near the screen's edges.
class Carrying : public GameTest, public testing::WithParamInterface<Int2> {
protected:
    Carrying()
    {
        Play("wait 0.5");
        App::CurrentSaveData().PlayerSave.Level = 8;
        App::PlayerUnlockBehaviour().Refresh();
        App::Resources().AddResource("Coin", 500, true);
        Play("restart 0");
        Screen::Resize(GetParam());
        Pivot().SetPosition(OverTheStreet);
        Play("wait 0.5");
        GameEvents::BuildingPlacedOnGrid.Add(this, [this](const Ref<BuildingBehaviourData>& model, const auto&) {
            starts.push_back(model->Object().Position());
        });
    }

    static SceneObject& Pivot() { return *Camera::Main()->Object().Parent(); }
    static Vec2 ScreenSize() { return Vec2(Screen::Size()); }
    static Vec2 Middle() { return ScreenSize() / 2.0f; }
    // The one drawn under the finger: a tile's square lies around its position.
    static Ref<GridTile> TileUnderFinger()
    {
        const Vec3 ground = RayCastHelperSmall::GetMouseGroundPoint(*Camera::Main());
        return App::GridManager().GetGridTile(Int3(RoundToInt(ground.x), 0, RoundToInt(ground.z)));
    }
    static Ref<GridTile> TileOf(const BuildingBehaviourData& model)
    {
        return App::GridManager().GetGridTile(model.Object().Position());
    }
    static Ref<BuildingBehaviourData> InHand() { return App::BuildingManager().DraggingBuildingBehaviourData; }

    // A free tile well inside the screen, away from the middle and from the one given.
    static Ref<GridTile> FreeTileInSight(const Ref<GridTile>& besides = nullptr)
    {
        for (const auto& tile : Scene::Root().GetComponentsInChildren<GridTile>()) {
            const Vec3 seen = Camera::Main()->WorldToViewportPoint(tile->Object().Position());
            if (tile->IsFree() && tile != besides && std::abs(seen.x - 0.5f) < 0.2f && seen.y > 0.55f && seen.y < 0.7f)
                return tile;
        }
        return nullptr;
    }

    // Frame by frame through the real input path, noting where the town is after each.
    void Frame(Vec2 point, bool held)
    {
        Input::PostPointer(point, held);
        driver.Frames();
        rig.push_back(Pivot().Position());
    }

    void Slide(Vec2 to)
    {
        const Vec2 from = Input::PointerPosition();
        const float stride = Finger::ScreensPerSecond * ScreenSize().y * driver.SecondsPerFrame();
        const int steps = std::max(1, CeilToInt(glm::distance(from, to) / stride));
        for (int step = 1; step <= steps; ++step)
            Frame(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), true);
    }

    void Hold(float seconds)
    {
        for (int frame = 0; frame < RoundToInt(seconds / driver.SecondsPerFrame()); ++frame)
            Frame(Input::PointerPosition(), true);
    }

    // Lets go, and watches the town for a while.
    void Release()
    {
        Frame(Input::PointerPosition(), false);
        for (int frame = 0; frame < 120; ++frame)
            Frame(Input::PointerPosition(), false);
    }

    // The town may not have moved since the given frame.
    void ExpectStillSince(std::size_t frame, const char* when) const
    {
        for (std::size_t later = frame; later < rig.size(); ++later)
            ASSERT_EQ(rig[later], rig[frame]) << when << ", frame " << later;
    }

    void TakeTheFenceOut()
    {
        Play("tap ButtonBuildMenu\nwait 1\ntap ButtonDecoration\nwait 2");
        PullUp("BuildList_Deco_Fence");
        ASSERT_EQ(starts.size(), 1);
    }

    // Straight up from the card to the middle of the screen, out of the edges' reach
    void PullUp(std::string_view card)
    {
        Input::PostPointer(Targets::Locate(card), true);
        driver.Frames(3);
        rig = {Pivot().Position()};
        Slide({Input::PointerPosition().x, Middle().y});
    }

    // Carried on over the land to a free tile, the building comes along under the finger and the town holds still.
    void CarryToAFreeTile(const BuildingBehaviourData& model)
    {
        const auto target = FreeTileInSight(TileOf(model));
        ASSERT_TRUE(target);
        const std::size_t from = rig.size() - 1;
        Slide(Vec2(Camera::Main()->WorldToScreenPoint(target->Object().Position())));
        Hold(0.1f);
        ExpectStillSince(from, "carrying");
        EXPECT_EQ(TileUnderFinger(), target);
        EXPECT_EQ(TileOf(model), target);
    }

    // Afterwards nothing moves.
    void LetGo(const BuildingBehaviourData& model)
    {
        const std::size_t released = rig.size() - 1;
        const Vec3 position = model.Object().Position();
        Release();
        ExpectStillSince(released, "after the release");
        EXPECT_EQ(model.Object().Position(), position);
    }

    std::vector<Vec3> rig;
    std::vector<Vec3> starts;
};

// A street through the middle of the screen once sent a new building to any free tile, and the camera after it, on
// past the release.
TEST_P(Carrying, ANewBuildingStartsOnTheNearestLandAndTheTownGlidesOnlyToIt)
{
    const Vec3 middle = RayCastHelperSmall::GetGroundPoint(*Camera::Main(), Middle());
    TakeTheFenceOut();
    const float start = glm::distance(starts.front(), middle);
    for (const auto& tile : Scene::Root().GetComponentsInChildren<GridTile>()) {
        if (!tile->IsFree())
            continue;
        ASSERT_GE(glm::distance(tile->Object().Position(), middle) + 0.01f, start) << tile->Object().Name();
    }
    // Nothing but the glide from where the town was toward the new building
    const Vec3 from = rig.front(), to = starts.front() * Vec3(1, 0, 1);
    for (std::size_t frame = 0; frame < rig.size(); ++frame) {
        const float along =
            glm::clamp(glm::dot(rig[frame] - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
        ASSERT_LT(glm::distance(rig[frame], Lerp(from, to, along)), 0.01f) << "frame " << frame;
    }
    LetGo(*InHand());
}

TEST_P(Carrying, ANewBuildingFollowsTheFingerOverTheLand)
{
    TakeTheFenceOut();
    // The glide ends while the finger rests.
    Hold(1);
    CarryToAFreeTile(*InHand());
    LetGo(*InHand());

    // Given back and taken again over the street, it waits where it starts, not where the first was left.
    Play("tap ButtonCancel\nwait 1");
    Pivot().SetPosition(OverTheStreet);
    Play("wait 0.5");
    PullUp("BuildList_Deco_Fence");
    Release();
    EXPECT_EQ(InHand()->Object().Position(), starts.back());
}

TEST_P(Carrying, ABuildingMovedInTheTownFollowsTheFinger)
{
    Play("look Tile_22_9\nwait 0.5");
    const auto start = FreeTileInSight();
    ASSERT_TRUE(start);
    const auto fence = BuildingData::CreateNewBuilding(App::Definitions().GetBuildingDefinition("Deco_Fence"),
                                                       start->Object().Position(), NoRotation);
    Play("wait 0.5");
    rig = {Pivot().Position()};
    const auto model = fence->BuildingBehaviour->GetComponent<BuildingBehaviourData>();
    Frame(Targets::PointOf(model->Object()).value(), true);
    Hold(1.2f);
    ASSERT_TRUE(model->IsMovingBuildingAround);
    CarryToAFreeTile(*model);
    ExpectStillSince(0, "the whole move");

    // Near the top edge the town pans, and it stops once the finger is back inside.
    const std::size_t atEdge = rig.size() - 1;
    Slide({Middle().x, ScreenSize().y * 0.95f});
    Hold(0.3f);
    EXPECT_GT(glm::distance(rig.back(), rig[atEdge]), 2);
    Slide(Middle());
    CarryToAFreeTile(*model);
    LetGo(*model);
}

INSTANTIATE_TEST_SUITE_P(Screens, Carrying, testing::Values(Int2{540, 960}, Int2{1080, 2400}, Int2{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace grellan
