/*
 * Calls widgets directly in a gallery scene and checks which of their pictures are live. One test
 * goes through character portraits, a neighbour's happiness bar and a vendor day in turn, on the
 * same running game and save.
 */
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "game/save/SaveData.h"
#include "ui/hud/HudTest.h"
#include "ui/windows/jobs/UICharacters.h"
#include "ui/windows/streets/HappinessSummaryLines.h"
#include "ui/windows/vendor/UIItemVendorDay.h"

namespace grellan {
namespace {

class SparesGallery : public HudTest {
protected:
    SparesGallery() { driver.Options().scene = "Scenes/SparesGallery"; }

    // Asks for the picture to be live, not merely present, since the alternatives lie side by side
    // in the scene.
    static bool Shows(std::string_view path) { return Find<Image>(path).IsLive(); }
};

TEST_F(SparesGallery, TheWidgetsThatNoWindowDrivesStillWork)
{
    const auto posy = App::CityManager().GetCityCharacter("Posy");
    auto& portraits = Find<UICharacters2>("Cheering/Characters");
    portraits.SetFaceHappy(*posy);
    portraits.PlayAnimation();
    portraits.PlayParticleSystem();
    EXPECT_TRUE(Shows("Cheering/Posy/Happy"));
    // The current face replaces the happy one that was forced on before.
    portraits.SetFaceCurrent(*posy);
    EXPECT_TRUE(Shows("Cheering/Posy/Sad"));
    EXPECT_FALSE(Shows("Cheering/Posy/Happy"));

    posy->CityCharacterSave->JobsCompleted = 1'000;
    // The save was changed directly, so the line must be refreshed before its slider can show the
    // full value of 1.
    Find<HappinessSummaryLineFull>("Neighbours").Refresh();
    EXPECT_EQ(Find<Slider>("Spares/Neighbour").GetValue(), 1);

    auto& day = Find<UIItemVendorDay>("Spares/Day");
    day.ResetVisual();
    day.SetCompletedState(true);
    EXPECT_TRUE(Shows("Day/Done"));
    EXPECT_FALSE(Shows("Day/Missed"));
    // The reset has to clear the Done picture, or it would stay beside Last.
    day.ResetVisual();
    day.SetLast();
    EXPECT_TRUE(Shows("Day/Last"));
    EXPECT_FALSE(Shows("Day/Done"));
}

} // namespace

} // namespace grellan
