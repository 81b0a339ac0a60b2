/*
 * Turns one line of a script into an action on the running game. The first word picks an entry
 * from a table, the rest is split into words and counted, and the entry's function gets both in a
 * Call, through which it also hands back its report. Checks work by running another command and
 * comparing its report, so they come back through the same entry point.
 */
#include "drive/Commands.h"

#include "drive/Expectation.h"
#include "drive/Finger.h"
#include "drive/Monkey.h"
#include "drive/Reports.h"
#include "drive/Targets.h"
#include "drive/TutorialFollower.h"
#include "drive/WayOut.h"
#include "drive/autoplay/Autoplay.h"
#include "host/core/Lists.h"
#include "host/core/Strings.h"

namespace grellan {

namespace {

constexpr int Any = std::numeric_limits<int>::max();
constexpr int LongestAwaitFrames = 30 * 60;
// An await looks again every 6 frames, so at most 1800 / 6 = 300 times before its final check.
constexpr int AwaitStepFrames = 6;
constexpr int LongestLesson = 100;

// One command as it was written, and what it reports.
struct Call {
    // Must stay above the finger, whose initialiser uses it. The finger is new for each command,
    // so what a press leaves for a later release cannot be kept in it.
    Driver& driver;
    std::string text;
    std::vector<std::string> words;
    Finger finger{driver};
    Value report = Value::Map();

    // Does not check the index. The word counts in the table, or a test for no words, have to rule
    // out a missing one.
    double Number(int index = 0) const
    {
        if (const auto number = ParseNumber<double>(words[index]))
            return *number;
        throw Error("\"{}\" is not a number", words[index]);
    }

    Vec2 Point(int index = 0) const { return Targets::Locate(words[index]); }

    // All points are located before the gesture begins, so a target that moves during a drag is
    // not followed.
    std::vector<Vec2> Points() const
    {
        std::vector<Vec2> points;
        std::ranges::transform(words, std::back_inserter(points), Targets::Locate);
        return points;
    }
};

struct Command {
    std::string_view name;
    // Counted without the command's name.
    int fewestWords, mostWords;
    void (*run)(Call& call);
};

// With 0 frames the loop is skipped and the check is made once, which is how expect works.
// Otherwise it ends early as soon as the expectation is met. The last look is needed because
// nothing has looked since the final 6 frames when time runs out; a failed check there throws.
void Await(Call& call, int frames)
{
    const Expectation expectation(call.text);
    const auto look = [&] { return RunCommand(call.driver, expectation.Command()); };
    for (; frames > 0 && !expectation.IsMetBy(look()); frames -= AwaitStepFrames)
        call.driver.Frames(AwaitStepFrames);
    expectation.Check(look());
}

void Follow(Call& call)
{
    const int gestures =
        TutorialFollower(call.driver).Follow(call.words.empty() ? LongestLesson : Saturate(call.Number()));
    call.report = Value::Map({{"gestures", gestures}});
}

// The functions index the words without checking, so the smallest count of an entry must cover
// each index it uses unconditionally. Those that take free text use the text instead, which keeps
// the spaces inside it.
const Command Commands[] = {
    // Time
    {"wait", 1, 1, [](Call& c) { c.driver.Wait(c.Number()); }},
    {"away", 1, 1, [](Call& c) { c.driver.Away(c.Number()); }},
    {"restart", 0, 1, [](Call& c) { c.driver.Restart(c.words.empty() ? 0 : c.Number()); }},

    // Gestures
    {"tap", 1, 1, [](Call& c) { c.finger.Tap(c.Point()); }},
    {"hold", 1, 1, [](Call& c) { c.finger.Hold(c.Point()); }},
    {"drag", 2, Any, [](Call& c) { c.finger.Drag(c.Points()); }},
    {"carry", 2, 2, [](Call& c) { c.finger.Carry(c.Point(0), c.Point(1)); }},
    {"press", 1, 1, [](Call& c) { c.finger.Press(c.Point()); }},
    {"move", 1, 1, [](Call& c) { c.finger.MoveTo(c.Point()); }},
    {"release", 0, 0, [](Call& c) { c.finger.Release(); }},
    {"type", 0, Any, [](Call& c) { c.finger.Type(c.text); }},
    {"zoom", 1, 1, [](Call& c) { c.finger.Wheel(Saturate(c.Number())); }},
    {"pinch", 1, 1, [](Call& c) { c.finger.Pinch(static_cast<float>(c.Number()), 0); }},
    {"swipe", 1, 1, [](Call& c) { c.finger.Pinch(1, static_cast<float>(c.Number())); }},
    {"look", 1, 1, [](Call& c) { c.driver.Look(*Targets::Find(c.words[0])); }},

    // Players
    {"follow", 0, 1, Follow},
    {"autoplay", 1, 1, [](Call& c) { c.report = Autoplay(c.driver).PlayTo(Saturate(c.Number())); }},
    {"monkey", 1, 1, [](Call& c) { c.report = Monkey(c.driver).Play(Saturate(c.Number())); }},
    {"backout", 0, 0, [](Call& c) { WayOut(c.driver).Take(); }},

    // Reports
    {"state", 0, 0, [](Call& c) { c.report = Reports::State(); }},
    {"screen", 0, 0, [](Call& c) { c.report = Reports::Screen(); }},
    {"stats", 0, 0, [](Call& c) { c.report = Reports::Stats(c.driver); }},
    {"tree", 1, 1, [](Call& c) { c.report = Reports::Tree(*Targets::Find(c.words[0])); }},
    {"shot", 1, Any, [](Call& c) { c.driver.Draw().SavePng(c.text); }},

    // Checks
    {"expect", 3, Any, [](Call& c) { Await(c, 0); }},
    {"await", 3, Any, [](Call& c) { Await(c, LongestAwaitFrames); }},
};

} // namespace

Value RunCommand(Driver& driver, std::string_view line)
{
    line = Trim(line);
    // Without a space, find gives npos and the whole line is the name.
    const std::string_view name = line.substr(0, line.find(' '));
    const Command* command = FindBy(Commands, &Command::name, name);
    if (!command)
        throw Error("There is no command \"{}\"", name);
    // Once the game has quit, only a restart can bring it back.
    if (!driver.IsRunning() && name != "restart")
        throw Error("The game has quit");

    Call call{driver, std::string(Trim(line.substr(name.size())))};
    call.words = Split(call.text, ' ');
    // Double spaces leave empty words: "A  B" splits into three, and dropping the empty one leaves
    // the two that count.
    std::erase(call.words, "");
    if (Count(call.words) < command->fewestWords || Count(call.words) > command->mostWords)
        throw Error("Wrong number of arguments for \"{}\"", name);
    command->run(call);
    // A member is not moved by a plain return, so this avoids a copy.
    return std::move(call.report);
}

bool IsCommand(std::string_view line)
{
    return !Trim(line).empty() && !Trim(line).starts_with('#');
}

} // namespace grellan
