/*
 * Plays in visits until the goal level is reached and its level-up is collected. PlayTo alternates
 * a sitting with time away, and a sitting repeats rounds of errands until its time is up or no
 * result is worth waiting for. Errands pass through Run and Attempt, which turn a Slip into a
 * tally entry and an Interruption into a pass of Tidy, where the news is heard. A standstill, a
 * slip repeated too often or a logged error ends the run with an Error.
 */
#include "drive/autoplay/Autoplay.h"

#include "drive/autoplay/Errands.h"
#include "framework/GameEvents.h"
#include "host/core/Clock.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/scene/Scene.h"
#include "story/UIWindowStory.h"

namespace grellan {

namespace {

constexpr double Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

constexpr double FirstSitting = 40 * Minute;
constexpr double ShortVisit = 7 * Minute;
// Hours of the day, with 12.5 for half past twelve. Leave searches them with upper_bound, so they
// must stay in ascending order.
constexpr std::array VisitingHours{8.0, 12.5, 17.5, 21.0};
// The game deals with what happened meanwhile once a second.
constexpr double LookAround = 1.2;
constexpr double ShortestBreak = 5;

constexpr double LessonDelay = 1.5;
constexpr int LongestLesson = 100;

constexpr double LongestStandstill = 2 * Day;
constexpr int MostSlipsOfAKind = 20;
constexpr int MostHelpings = 20;

enum class Pace { EveryRound, OnceAVisit };

} // namespace

struct Autoplay::Errand {
    std::string_view name;
    bool (*run)(Hands&);
    Pace pace = Pace::EveryRound;
};

Autoplay::Autoplay(Driver& driver)
    : _driver(driver), _hands(driver), _follower(driver), _story(Scene::FindComponent<UIWindowStory>()),
      _start(Clock::UtcNow()), _errorsAtStart(Logger::ErrorCount())
{
    GameEvents::PlayerLevelUp.Add(this, &Autoplay::NoteLevel);
}

Value Autoplay::PlayTo(int level)
{
    // A row with Level 0 stands for an unknown level. Without this check, a goal past the last
    // level would keep IsDone false for good.
    if (App::Definitions().GetPlayerLevelDefinition(level).Level == 0)
        throw Error("There is no level {}", level);
    _goal = level;
    Sit(Town::Level() == 1 ? FirstSitting : ShortVisit);
    while (!IsDone()) {
        CheckProgress();
        Leave();
        Sit(ShortVisit);
    }
    return Report();
}

void Autoplay::Sit(double seconds)
{
    ++_visits;
    const double arrival = SecondsSinceStart();
    const auto timeLeft = [&] { return arrival + seconds - SecondsSinceStart(); };
    _driver.Wait(LookAround);
    if (_driver.Options().tutorial && Town::Level() == 1 && !IsDone())
        _hands.Note("tutorial steps", _follower.Follow(LongestLesson));
    Tidy();
    for (bool isFirst = true; !IsDone() && timeLeft() > 0; isFirst = false) {
        if (DoRound(isFirst))
            continue;
        // After an idle round the player waits for the next result if it falls within the visit.
        // With 60 seconds left, a result due in 2 means a break of 5, and one due in 90 ends the
        // visit.
        const auto pause = Town::SecondsToNextResult();
        if (!pause || *pause > timeLeft())
            break;
        _driver.Away(std::max(*pause, ShortestBreak));
        Tidy();
    }
    _secondsPlayed += SecondsSinceStart() - arrival;
}

void Autoplay::Leave()
{
    const double now = Clock::Now().TimeOfDay().TotalSeconds() / Hour;
    const auto next = std::ranges::upper_bound(VisitingHours, now);
    // At 9:00 the next hour is 12.5, which gives 45000 - 32400 = 12600 seconds. At 22:00 none is
    // left today, so it is 8:00 tomorrow: 28800 + 86400 - 79200 = 36000 seconds. At exactly 12.5,
    // upper_bound moves on to 17.5, so the wait is never zero.
    _driver.Away((next == VisitingHours.end() ? VisitingHours.front() * Hour + Day : *next * Hour) - now * Hour);
}

bool Autoplay::DoRound(bool isFirst)
{
    using namespace Errands;
    static constexpr Errand Round[] = {
        // Take what is ready
        {"unwrapping", Unwrap},
        {"making room", MakeRoom},
        {"harvest", HarvestFields},
        {"trees", TendTree},
        {"bees", CatchBee},
        {"buckets", FillBucket},
        {"bucket refill", RefillBucket, Pace::OnceAVisit},
        {"minion coins", EmptyMinionPockets, Pace::OnceAVisit},
        // Hand it over
        {"factories", RunFactory},
        {"visitor", ServeVisitor},
        {"jobs", DeliverJob},
        {"milestones", CollectMilestone},
        {"streets", CollectStreetMilestone},
        {"heart rewards", CollectHeartReward},
        {"vendor", ServeVendor},
        {"new job", ReplaceJob},
        // Start more
        {"sowing", SowFields},
        {"inventing", InventCandy},
        {"hurrying", HurryFactory, Pace::OnceAVisit},
        // Spend
        {"building", Build},
        {"factory upgrades", UpgradeFactory},
        {"storage upgrades", EnlargeStorage},
        {"bucket upgrades", AddBucket},
        {"hiring", HireMinion},
        {"shop", BuyOffer},
        {"market", GoToMarket},
        {"clearing", ClearLand},
        {"decorating", Decorate},
        {"dressing", DressMinion},
    };
    bool wasBusy = false;
    for (const Errand& errand : Round) {
        // A once-a-visit errand gets one helping in the first round and none later; the others
        // repeat until they report no work, up to the cap. A slip counts as no work, so the round
        // moves on.
        const int most = errand.pace == Pace::EveryRound ? MostHelpings : isFirst ? 1 : 0;
        for (int helping = 0; helping < most && !IsDone() && Run(errand); ++helping)
            wasBusy = true;
    }
    return wasBusy;
}

bool Autoplay::Run(const Errand& errand)
{
    // An errand that found nothing and let no frame pass has touched nothing, so tidying is
    // skipped. One that gave false after some gestures, such as a slip halfway, still needs it.
    const auto before = Clock::FrameCount();
    const bool wasBusy = Attempt(errand.name, [&] { return errand.run(_hands); });
    if (Clock::FrameCount() != before || wasBusy)
        Tidy();
    return wasBusy;
}

// A slip is noted, and the player goes on to something else.
bool Autoplay::Attempt(std::string_view name, const std::function<bool()>& work)
{
    // Set anew for each attempt, because HearNews clears it.
    _hands.IsInterrupted = [this] { return HasNews(); };
    try {
        return work();
    } catch (const Interruption&) {
        // Counts as work, so that Run tidies, which hears the news, and DoRound gives the errand
        // another helping.
        return true;
    } catch (const Slip& slip) {
        const std::string note = fmt::format("{}: {}", name, slip.what());
        Logger::Info("[Autoplay] Slipped, " + note);
        // The tally runs over all visits and need not be in a row: the 21st slip with the same
        // note throws.
        if (++_slips[note] > MostSlipsOfAKind)
            throw Error("Stuck at level {}, {}", Town::Level(), note);
        return false;
    }
}

// Back to the bare town, with every icon landed and everybody heard out.
void Autoplay::Tidy()
{
    // A slip in the middle of a drag leaves the finger down, which would spoil the taps that
    // follow.
    _hands.LetGo();
    const auto tidy = [this] {
        if (HasNews()) {
            HearNews();
            return true;
        }
        _hands.CloseWindows();
        _hands.Await("the experience to be counted", [] { return !Town::IsCountingExperience(); });
        return false;
    };
    for (int tries = 1; Attempt("tidying", tidy); ++tries) {
        if (tries == MostHelpings)
            throw Error("Stuck at level {} behind a message", Town::Level());
    }
    if (Logger::ErrorCount() > _errorsAtStart)
        throw Error("An error was logged at level {}", Town::Level());
}

bool Autoplay::HasNews() const
{
    return Town::Saved().PlayerSave.LevelUpPending || (_story && _story->IsOpen());
}

// A new level, and the lesson that may come with it
void Autoplay::HearNews()
{
    // HasNews stays true while the news is being heard, so the check would throw an Interruption
    // at the first wait.
    _hands.IsInterrupted = nullptr;
    if (Town::Saved().PlayerSave.LevelUpPending && !(_story && _story->IsOpen()))
        _hands.Tap("LevelUp/ButtonCollect");
    for (int step = 0; step < LongestLesson && _follower.Await(LessonDelay) && _follower.Step(); ++step)
        _hands.Note("tutorial steps");
}

void Autoplay::NoteLevel()
{
    const Value milestone = Value::Map({{"level", Town::Level()},
                                        {"seconds", RoundToInt(SecondsSinceStart())},
                                        {"visit", _visits},
                                        {"coins", Town::Held(Constants::Coin)},
                                        {"gems", Town::Held(Constants::Gem)}});
    Logger::Info("[Autoplay] " + PrintJson(milestone));
    _levels.Add(milestone);
}

void Autoplay::CheckProgress()
{
    int jobs = 0;
    for (const auto& character : Town::Saved().Characters)
        jobs += character->JobsCompleted;
    // The exchange stores the new count and yields the old one, so any change restarts the
    // standstill. The time between visits counts towards it as well.
    if (std::exchange(_jobsSeen, jobs) != jobs)
        _lastProgress = SecondsSinceStart();
    else if (SecondsSinceStart() - _lastProgress > LongestStandstill)
        throw Error("A dead end at level {}: no job could be delivered for days", Town::Level());
}

bool Autoplay::IsDone() const
{
    // Reaching the goal is not enough: while the level-up waits to be collected, play goes on so
    // that Tidy can collect it.
    return Town::Level() >= _goal && !Town::Saved().PlayerSave.LevelUpPending;
}

double Autoplay::SecondsSinceStart() const
{
    return (Clock::UtcNow() - _start).TotalSeconds();
}

Value Autoplay::Report() const
{
    const auto counts = [](const std::map<std::string, int>& tally) {
        Value map = Value::Map();
        for (const auto& [name, count] : tally)
            map.Set(name, count);
        return map;
    };
    return Value::Map({{"levels", _levels},
                       {"visits", _visits},
                       {"seconds_played", RoundToInt(_secondsPlayed)},
                       {"done", counts(_hands.Deeds())},
                       {"slips", counts(_slips)}});
}

} // namespace grellan
