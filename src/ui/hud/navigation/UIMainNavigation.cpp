/*
 * Runs the main bar: its buttons open the build categories and other windows, events keep the
 * offer and market wrappers up to date, and Tick refreshes the offer countdown. A level-up puts
 * the number of new buildings and fields on the build button's badge, and opening the build menu
 * clears it and closes the bar.
 */
#include "ui/hud/navigation/UIMainNavigation.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/text/DurationFormat.h"
#include "game/definitions/Constants.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "game/economy/trade/OfferManager.h"
#include "game/save/SaveData.h"
#include "ui/hud/navigation/NewBuildings.h"
#include "ui/hud/navigation/UINavigation.h"
#include "ui/windows/jobs/UIWindowJobList.h"
#include "ui/windows/shop/UIWindowGemShop.h"
#include "ui/windows/streets/UIWindowHappinessSummary.h"

namespace grellan {

void UIMainNavigation::OnStarted()
{
    ButtonBuildMenu->OnClick.Add(this, &Self::OpenBuildMenu);
    ButtonJobList->OnClick.Add(this, &Self::OpenJobList);
    ButtonCity->OnClick.Add(this, &Self::OpenHappinessSummary);
    OfferButton->OnClick.Add(this, &Self::OpenGemShop);

    GameEvents::PlayerLevelUp.Add(this, &Self::OnPlayerLevelUp);
    GameEvents::OfferPurchased.Add(this, &Self::OffersChanged);
    GameEvents::OfferGenerated.Add(this, &Self::OffersChanged);
    GameEvents::LoadingCompleted.Add(this, &Self::OffersChanged);
    // Nothing announces the end of an offer.
    Events::OneSecondTick.Add(this, &Self::OffersChanged);
    // The market waits for the level-up to be claimed, while the badge is set at the level-up
    // itself. The check after loading covers a market that was unlocked in an earlier session.
    GameEvents::PlayerLevelUpClaimed.Add(this, &Self::RevealMarket);
    GameEvents::LoadingCompleted.Add(this, &Self::RevealMarket);
    NewBuildings::SetNewNotification(*ButtonNewNotification, 0);
}

void UIMainNavigation::Tick()
{
    // The timer is read from the save data, which is left alone until loading has completed.
    if (!App::IsLoadingCompleted())
        return;
    const int seconds = App::CurrentSaveData().OffersSave.timerToNearestOffer();
    // The exchange stores the new value and returns the old one, so the text is formatted only
    // when the seconds change. As lastDur starts at -1, a first reading of 0 still gets through
    // and hides the timer.
    if (std::exchange(lastDur, seconds) == seconds)
        return;
    OfferTimerWrapper->SetActive(seconds > 0);
    OfferTimer->SetText(DurationFormat(static_cast<float>(seconds)).ToShortString());
}

void UIMainNavigation::OpenBuildMenu()
{
    NewBuildings::SetNewNotification(*ButtonNewNotification, 0);
    GetUIParent<UINavigation>()->BuildCategories->Open();
    Close();
}

void UIMainNavigation::OpenJobList()
{
    GetWindow<UIWindowJobList>()->Open();
}

void UIMainNavigation::OpenHappinessSummary()
{
    GetWindow<UIWindowHappinessSummary>()->Open();
}

void UIMainNavigation::OpenGemShop()
{
    GetWindow<UIWindowGemShop>()->Open();
}

void UIMainNavigation::OffersChanged()
{
    OfferWrapper->SetActive(App::Offers().thereIsOffer());
}

void UIMainNavigation::OnPlayerLevelUp()
{
    int count = NewBuildings::Fields();
    for (const char* category : {Constants::CategoryBuilding, Constants::CategoryEcolab, Constants::CategoryDecoration})
        count += NewBuildings::In(category);
    // A level that adds nothing leaves an earlier count on the badge until the build menu is
    // opened.
    if (count > 0)
        NewBuildings::SetNewNotification(*ButtonNewNotification, count);
}

void UIMainNavigation::RevealMarket()
{
    MarketWrapper->SetActive(App::PlayerUnlockBehaviour().IsFeatureUnlocked(Constants::Market));
}

} // namespace grellan
