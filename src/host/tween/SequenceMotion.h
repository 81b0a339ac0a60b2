/*
 * Makes a row of motions playable as a single one. The base is given a linear ease, so that
 * progress maps evenly to seconds and each step keeps its own ease. What the sequence changes is
 * whatever its steps change.
 */
#pragma once

#include "host/tween/Motion.h"

#include <algorithm>
#include <vector>

namespace grellan {

// Motions laid out on one time line.
class SequenceMotion final : public Motion {
public:
    explicit SequenceMotion(const Tween::Target& target) : Motion(target, {.ease = Ease::Linear}) {}

    void Insert(float start, std::unique_ptr<Motion> motion);
    float LatestStart() const { return _latestStart; }
    bool Changes() const override
    {
        return std::ranges::any_of(_steps, [](const Step& step) { return step.motion->Changes(); });
    }
    // Its steps may change other objects than its own.
    bool ChangesWhatIsShown() const override
    {
        return std::ranges::any_of(_steps, [](const Step& step) { return step.motion->ChangesWhatIsShown(); });
    }

private:
    struct Step {
        // In seconds of the sequence; the end is worked out once, when the step is inserted.
        float start = 0, end = 0;
        std::unique_ptr<Motion> motion;
        // Keeps a step that has reached its end from completing again at the next position;
        // cleared when playing back into it.
        bool finished = false;
    };

    void Show(float progress) override;
    void FinishLap(float progress) override { Show(progress); }
    void Reset() override;
    void OnKilled() override;
    void PlayForwards();
    void PlayBackwards();

    std::vector<Step> _steps;
    // Start of the step inserted last, not the greatest: after inserts at 2 and then 1 it is 1.
    float _latestStart = 0;
    float _position = 0;
};

} // namespace grellan
