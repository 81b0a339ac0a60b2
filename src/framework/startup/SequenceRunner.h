/*
 * Chains callback steps so that each starts only after the one before has answered. Run starts the
 * first, and StartStep calls RunStep at once or a frame later. An answer passes through Accept,
 * which moves _index on, and then Continue starts the next step or finishes.
 */
#pragma once

#include "framework/Log.h"
#include "framework/startup/Outcome.h"
#include "framework/startup/SingletonComponent.h"
#include "host/core/Routine.h"

namespace grellan {

using SequenceStep = Callback<void(CompletionCallback, FailureCallback)>;

// Runs a list of steps once, each when the one before has answered. The singleton T hosts its routines.
template <class T>
class SequenceRunner : public Tracked {
public:
    using Steps = std::vector<SequenceStep>;

    Event<> OnComplete;
    Event<float> OnProgress;
    Event<const std::string&> OnFailed;

    // An asynchronous runner leaves a frame before each step.
    SequenceRunner(Steps sequence, bool autoStart, bool async, bool continueFailed)
        : _sequence(std::move(sequence)), _async(async), _continueFailed(continueFailed)
    {
        // Without async the first step runs inside the constructor, before a caller can subscribe
        // to the events.
        if (autoStart)
            Run();
    }

    static std::unique_ptr<SequenceRunner> RunSequenceAsync(Steps sequence, bool autoStart, bool continueFailed)
    {
        return std::make_unique<SequenceRunner>(std::move(sequence), autoStart, true, continueFailed);
    }

    static std::unique_ptr<SequenceRunner> LoadSequence(Steps sequence, bool autoStart, bool continueFailed)
    {
        return std::make_unique<SequenceRunner>(std::move(sequence), autoStart, false, continueFailed);
    }

    void Run()
    {
        // Nothing resets _running, so a runner serves for one run, even after a failure.
        if (std::exchange(_running, true))
            return Log::Warning("Sequence already loading.");
        if (_sequence.empty())
            Finish();
        else
            StartStep();
    }

private:
    static Routine AfterOneFrame(Callback<> call)
    {
        // The callback is a by-value parameter, so the coroutine keeps its own copy while it
        // waits.
        co_await NextFrame();
        call();
    }

    void StartStep()
    {
        if (_async)
            StartRoutine(SingletonComponent<T>::instance(), AfterOneFrame({this, &SequenceRunner::RunStep}));
        else
            RunStep();
    }

    void RunStep()
    {
        // Both answers carry this index, by which Accept recognises late or repeated ones.
        const std::size_t step = _index;
        // An empty step stops the sequence whatever _continueFailed says, as _index doesn't move.
        if (!_sequence[step]) {
            const std::string error = "Sequence error.";
            Log::Error(error);
            return OnFailed(error);
        }
        const FailureCallback fail{this, [this, step](const std::string& error) { StepFailed(step, error); }};
        try {
            _sequence[step]({this, [this, step] { StepCompleted(step); }}, fail);
        } catch (const std::exception& exception) {
            Logger::Exception(exception);
            // If the step had already answered before it threw, Accept drops this failure.
            fail(exception.what());
        }
    }

    // Only a step's first answer counts.
    bool Accept(std::size_t step)
    {
        // Once step 0 has answered, _index is 1, and a second answer from step 0 no longer
        // matches.
        if (step != _index)
            return false;
        ++_index;
        return true;
    }

    void StepCompleted(std::size_t step)
    {
        if (Accept(step))
            Continue();
    }

    void StepFailed(std::size_t step, const std::string& error)
    {
        if (!Accept(step))
            return;
        OnFailed(error);
        // Without _continueFailed nothing more runs and OnComplete is not raised.
        if (_continueFailed)
            Continue();
    }

    void Continue()
    {
        if (_index == _sequence.size())
            return Finish();
        // After 1 of 4 steps this reports 0.25.
        OnProgress(static_cast<float>(_index) / static_cast<float>(_sequence.size()));
        StartStep();
    }

    void Finish()
    {
        OnProgress(1);
        OnComplete();
    }

    Steps _sequence;
    std::size_t _index = 0;
    bool _running = false;
    bool _async;
    bool _continueFailed;
};

} // namespace grellan
