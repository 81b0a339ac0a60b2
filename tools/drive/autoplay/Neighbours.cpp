/*
 * Serves the townspeople: delivers or replaces their orders, collects milestones and heart
 * rewards, and sees to the visitor in the factory. An errand picks its character or street from
 * the game's state and returns false before any gesture if there is none. It then notes a value
 * that success must change, works the windows, and has Achieve wait for the change. CanHandOver
 * and ChooseCandy both go by CandyAtHand, so the candy that made an order deliverable is also the
 * one picked.
 */
#include "drive/autoplay/Errands.h"

#include "drive/Targets.h"
#include "game/economy/jobs/CharacterHeartJobs.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "host/core/Clock.h"

namespace grellan::Errands {

namespace {

using Request = CustomCandyRequirementData;

// One whose bubble and window are about their order, and not about a visit.
Ref<CityCharacter> NeighbourWho(const auto& test)
{
    // The first match in the manager's order wins. An empty Ref means nobody fits, and callers
    // must test for it before use.
    for (const auto& character : App::CityManager().GetAllCharacters()) {
        if (character->IsCharacterUnlocked() && !character->HaveHeartJob() && test(*character))
            return character;
    }
    return {};
}

bool IsCandyWish(const Price& wish)
{
    return Request::IsStringCustomCandyRequirement(wish.Resource);
}

// Its place in the picker, or -1.
int CandyAtHand(const Price& wish)
{
    // One kind of candy has to cover the whole amount: for a wish of 3, two of one kind and two of
    // another still give -1.
    const auto candies = Request(wish.Resource).GetEligibleCandies();
    const auto found = std::ranges::find_if(candies, [&](const auto& id) { return Town::Held(id) >= wish.Amount; });
    return found == candies.end() ? -1 : static_cast<int>(found - candies.begin());
}

// Their order takes a building that the town lacks.
bool IsOutOfReach(const CityCharacter& character)
{
    // One-time jobs are never given up, and a character whose milestone is complete has to be seen
    // by CollectMilestone first.
    return character.HasJob() && !character.HasOneTimeJob() && !character.HaveMilestoneCompleted() &&
           !std::ranges::all_of(character.Job().Conditions, Plan::CanBeMade, &Price::Resource);
}

} // namespace

bool CanHandOver(const std::vector<Price>& order)
{
    return std::ranges::all_of(
        order, [](const Price& wish) { return IsCandyWish(wish) ? CandyAtHand(wish) >= 0 : Town::Has(wish); });
}

// Call it only when CandyAtHand finds something, as CanHandOver makes sure, since -1 is no valid
// index. The choices on screen must stand in the order of GetEligibleCandies, because the position
// there is used as the position here.
void ChooseCandy(Hands& hands, const Price& wish)
{
    hands.Settle();
    hands.Tap(*Targets::FindAll("CandyChoice").at(CandyAtHand(wish)));
    hands.Settle();
}

bool DeliverJob(Hands& hands)
{
    const auto customer = NeighbourWho([](const CityCharacter& character) {
        return character.HasJob() && !character.HaveMilestoneCompleted() && CanHandOver(character.Job().Conditions);
    });
    if (!customer)
        return false;
    const int before = customer->JobsCompleted();
    // Copied, because it is still read after the order has been sent, when the customer's job may
    // have changed. Only this first condition decides whether the picker is opened.
    const Price wish = customer->Job().Conditions.front();
    hands.Visit(customer->Object());
    if (IsCandyWish(wish)) {
        hands.Tap("JobWindow/ButtonChoose");
        ChooseCandy(hands, wish);
    }
    hands.Tap("JobWindow/ButtonSend");
    hands.Achieve(IsCandyWish(wish) ? "custom candy jobs" : "jobs", [&] { return customer->JobsCompleted() > before; });
    return true;
}

bool ReplaceJob(Hands& hands)
{
    const auto customer = NeighbourWho(IsOutOfReach);
    const int fromLevel = App::Definitions().GetVariableDefinition(Constants::JobRefreshLevel).IntValue;
    // Both sides of the time comparison are OLE dates, counted in days.
    if (!customer || Town::Level() < fromLevel || Clock::Now().ToOleDate() < Town::Saved().JobResetCooldownUntil)
        return false;
    // Success is a different JobSave in its place, not a change within the old one.
    const auto job = customer->CityCharacterSave->JobSave;
    hands.Visit(customer->Object());
    hands.Tap("JobWindow/ButtonReset");
    hands.Tap("JobWindow/ButtonConfirmReset");
    hands.Achieve("jobs replaced", [&] { return customer->CityCharacterSave->JobSave != job; });
    return true;
}

// DeliverJob and ReplaceJob pass over a character with a completed milestone, so this has to run
// before that character's orders can move on.
bool CollectMilestone(Hands& hands)
{
    const auto grateful = NeighbourWho(std::mem_fn(&CityCharacter::HaveMilestoneCompleted));
    if (!grateful)
        return false;
    const auto* milestone = grateful->GetNextMilestone();
    hands.Visit(grateful->Object());
    hands.Tap("JobWindow/ButtonCollect");
    hands.Achieve("character milestones", [&] { return grateful->GetNextMilestone() != milestone; });
    return true;
}

bool CollectStreetMilestone(Hands& hands)
{
    const CityManager& city = App::CityManager();
    // Handles the first street with something to claim and returns; further streets wait for later
    // calls.
    for (const CityPartDefinition& street : Town::Tables().CityParts) {
        if (!city.HaveCityPartClaimableMilestone(street.Id))
            continue;
        const int before = city.GetLastClaimedMilestone(street.Id);
        hands.TapBubble(hands.Find(street.Id + "Sign"), "StreetNotice");
        hands.Tap("StreetWindow/ButtonClaim");
        hands.Achieve("street milestones", [&] { return city.GetLastClaimedMilestone(street.Id) > before; });
        return true;
    }
    return false;
}

bool ServeVisitor(Hands& hands)
{
    // Taken straight from the heart jobs, since NeighbourWho leaves out whoever has one.
    const auto visitor = App::CharacterHeartJobs().CityCharacterInFactory;
    if (!visitor || !CanHandOver(Town::Saved().CharacterInFactorySave.JobSave->Conditions))
        return false;
    hands.TapBubble(visitor->Object(), "HeartJobBubble_" + visitor->Id);
    hands.Tap("HeartJobWindow/ButtonSend");
    hands.Achieve("heart jobs", [&] { return !visitor->HaveHeartJob(); });
    return true;
}

bool CollectHeartReward(Hands& hands)
{
    const auto giver = NeighbourWho(std::mem_fn(&CityCharacter::HasHeartReward));
    if (!giver)
        return false;
    // Tapping the bubble is the whole gesture; no window follows.
    hands.TapBubble(giver->Object(), "GiftBubble_" + giver->Id);
    hands.Achieve("heart rewards", [&] { return !giver->HasHeartReward(); });
    return true;
}

} // namespace grellan::Errands
