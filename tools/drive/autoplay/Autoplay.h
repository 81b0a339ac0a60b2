#pragma once

#include "drive/TutorialFollower.h"
#include "drive/autoplay/Hands.h"

namespace grellan {

class UIWindowStory;

// Plays like a sensible player, by gestures alone: one first sitting, then a few short visits a day. A visit is
// rounds of errands (Errands.h), with the phone put down while there is nothing to do.
class Autoplay : public Tracked {
public:
    explicit Autoplay(Driver& driver);

    // Gives the report described in docs/driver.md. Throws at a logged error and at a dead end.
    Value PlayTo(int level);

private:
    struct Errand;

    void Sit(double seconds);
    void Leave();
    bool DoRound(bool isFirst);
    bool Run(const Errand& errand);
    bool Attempt(std::string_view name, const std::function<bool()>& work);
    void Tidy();
    bool HasNews() const;
    void HearNews();
    void NoteLevel();
    void CheckProgress();

    bool IsDone() const;
    double SecondsSinceStart() const;
    Value Report() const;

    Driver& _driver;
    Hands _hands;
    TutorialFollower _follower;
    Ref<UIWindowStory> _story;
    DateTime _start;
    int _errorsAtStart;
    int _goal = 0;

    int _visits = 0;
    double _secondsPlayed = 0;
    Value _levels = Value::List();
    std::map<std::string, int> _slips;
    int _jobsSeen = 0;
    double _lastProgress = 0;
};

} // namespace grellan
