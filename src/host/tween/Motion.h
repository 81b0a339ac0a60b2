#pragma once

#include "host/tween/Tween.h"

namespace grellan {

// What a Tween handle stands for. This base keeps the time, with delay and loops; subclasses say what changes.
class Motion : public Tracked {
public:
    struct Settings {
        float seconds = 0;
        float delay = 0;
        int laps = 1;
        Loop loop = Loop::Restart;
        Ease ease = Ease::OutQuad;
        bool relative = false;
        bool speedBased = false;
    };

    Motion(const Tween::Target& target, Settings settings)
        : settings(settings), _target(target.Lifetime()), _shownBy(target.ShownBy)
    {}
    virtual ~Motion() = default;

    void SetOnStep(Callback<> call) { Listen().step = std::move(call); }
    void SetOnComplete(Callback<> call) { Listen().complete = std::move(call); }

    bool IsOver() const { return _over || !_target.IsAlive() || (_listeners && _listeners->IsOrphaned()); }
    // Whether it changes anything, or only calls back.
    virtual bool Changes() const { return false; }
    // Whether the player could see it change something now: nothing switched off is seen.
    virtual bool ChangesWhatIsShown() const;
    // Under way, past its delay, to an end, and changing more than the time of a callback where it can be seen.
    bool IsOneOffChange() const { return _begun && !IsOver() && settings.laps >= 0 && ChangesWhatIsShown(); }
    bool Concerns(const Life& target) const { return _target == target && !IsOver(); }
    // With the delay; an endless motion counts one lap.
    float Length() const { return settings.delay + settings.seconds * static_cast<float>(std::max(settings.laps, 1)); }

    // Playing by itself
    void Advance(float seconds);
    void Complete();
    void Rewind();
    void Kill();

    // Playing inside a sequence. Seek answers whether that time is past the end.
    bool Seek(double time);
    void ReturnToStart();
    void ReportCompletion();

    Settings settings;

protected:
    // Takes the start value, and returns the distance to go.
    virtual float Begin() { return 0; }
    virtual void Show(float /*easedProgress*/) {}
    // Between two laps, and when it is sent back to its start.
    virtual void FinishLap(float /*progress*/) {}
    virtual void Reset() { Show(0); }
    virtual void OnKilled() {}

private:
    struct Listeners {
        std::optional<Callback<>> step, complete;

        bool IsOrphaned() const { return (step && !*step) || (complete && !*complete); }
    };

    Listeners& Listen();
    void EnsureBegun();
    void EnterLap(int lap);
    bool RunsBackwards() const { return settings.loop == Loop::Yoyo && _lap % 2 == 1; }
    void End();

    bool _begun = false;
    bool _over = false;
    int _lap = 0;
    double _time = 0;
    Life _target;
    Ref<const SceneObject> _shownBy;
    std::unique_ptr<Listeners> _listeners;
};

} // namespace grellan
