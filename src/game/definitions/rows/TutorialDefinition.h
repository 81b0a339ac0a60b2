/*
 * Holds one tutorial row and gathers its numbered parameter cells into two lists, one for the
 * action and one for the trigger.
 */
#pragma once

#include "game/definitions/IDefinition.h"

namespace grellan {

// A step of the tutorial: an action and what sets it off.
struct TutorialDefinition : IDefinition {
    static constexpr std::string_view Sheet = "Tutorials";

    std::string Id;
    std::string Group;
    std::string Trigger;
    std::string t1, t2;
    int TriggerCount = 0;
    std::string Condition;
    float ActionDelay = 0;
    std::string Action;
    std::string p1, p2, p3, p4, p5, p6, p7, p8, p9, p10;
    FIELDS(Id, Group, Trigger, t1, t2, TriggerCount, Condition, ActionDelay, Action, p1, p2, p3, p4, p5, p6, p7, p8, p9,
           p10);

    std::vector<std::string> ActionParameters, TriggerParameters;

    void Parse(const DefinitionsData&) override
    {
        // Blank cells are left out, so an index need not match the cell's number: with p1 and p3
        // filled and p2 blank, p3 lands at index 1.
        ActionParameters = NonEmptyTexts({p1, p2, p3, p4, p5, p6, p7, p8, p9, p10});
        TriggerParameters = NonEmptyTexts({t1, t2});
    }
};

} // namespace grellan
