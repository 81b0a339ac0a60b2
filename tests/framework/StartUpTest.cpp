#include "framework/App.h"
#include "framework/FrameworkClasses.h"
#include "framework/GameEvents.h"
#include "framework/scene/VostrelBehaviour.h"
#include "framework/startup/SequenceRunner.h"
#include "host/data/ClassRegistry.h"
#include "support/HostTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class NotingStep : public AppExtension {
    CLASS(NotingStep, AppExtension);

public:
    enum class Answer { Complete, Fail, Throw, Twice };
    Answer With = Answer::Complete;
    FIELDS(With);

    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override
    {
        PerRun<Journal>().push_back(Object().Name());
        if (With == Answer::Throw)
            throw Error("no sugar");
        if (With == Answer::Fail)
            return onFailed("no sugar");
        onComplete();
        if (With == Answer::Twice)
            onComplete();
    }
};

class Flour : public NotingStep {
    CLASS(Flour, NotingStep);
};

class Eggs : public NotingStep {
    CLASS(Eggs, NotingStep);
};

class Dough : public NotingStep {
    CLASS(Dough, NotingStep);

public:
    DEPENDS_ON(Flour, Eggs);
};

class Hen;

class Chick : public Dough {
    CLASS(Chick, Dough);

public:
    DEPENDS_ON(Hen);
};

class Hen : public NotingStep {
    CLASS(Hen, NotingStep);

public:
    DEPENDS_ON(Chick);
};

class Latecomer : public VostrelBehaviour {
    CLASS(Latecomer, VostrelBehaviour);

    void RegisterEvents() override { PerRun<Journal>().push_back("register"); }
    void OnLoadingCompleted() override { PerRun<Journal>().push_back("loaded"); }
    void UnRegisterEvents() override { PerRun<Journal>().push_back("unregister"); }
};

class StartUp : public HostTest {
protected:
    StartUp()
    {
        RegisterFrameworkClasses();
        ClassRegistry::Add<Flour, Eggs, Dough, Chick, Hen, Latecomer>();
    }

    AppController& Begin(const std::string& extensions)
    {
        return *Build("{AppController: {}, " + extensions + "}")->GetComponent<AppController>();
    }

    Journal TakeJournal() { return std::exchange(PerRun<Journal>(), {}); }
};

TEST_F(StartUp, StartsDependenciesFirstAndOneStepAFrame)
{
    AppController& app = Begin("/Dough: {Dough: {With: Twice}}, /Off: {Active: false, Hen: {}}, /Flour: {Flour: {}}, "
                               "/Eggs: {Eggs: {}}, AllLoadedExtension: {}");
    std::vector<float> progress;
    app.OnProgress.Add(this, [&](float ratio) { progress.push_back(ratio); });

    Frames(3);
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f));
    EXPECT_FALSE(app.IsInitialized());
    Frames(5);
    EXPECT_THAT(TakeJournal(), ElementsAre("Eggs", "Flour", "Dough"));
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(app.IsInitialized());

    EXPECT_EQ(app.GetExtension<NotingStep>(), app.GetExtension<Dough>());
    EXPECT_THAT(App::Get<Hen>, FailsWith("no Hen"));
}

TEST_F(StartUp, ReportsOddScenesAndStartsThemAllTheSame)
{
    AppController& app = Begin("/Chick: {Chick: {}}, /Hen: {Hen: {}}, /First: {Flour: {}}, /Second: {Flour: {}}");
    Frames(6);
    EXPECT_THAT(TakeJournal(), ElementsAre("First", "Hen", "Chick", "Second"));
    EXPECT_EQ(app.GetExtension<Flour>()->Object().Name(), "First");
    EXPECT_THAT(TakeErrors(), ElementsAre("Cycled dependencies found on Chick"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Duplicate extension type Flour", "Dependency Eggs required by Chick not found."));
}

TEST_F(StartUp, StopsAtAStepThatFailsOrThrows)
{
    for (const std::string answer : {"Fail", "Throw"}) {
        AppController& app = Begin("/Eggs: {Eggs: {With: " + answer + "}}, /Rest: {Flour: {}, AllLoadedExtension: {}}");
        Frames(5);
        EXPECT_EQ(app.Failure(), "no sugar");
        EXPECT_FALSE(App::IsLoadingCompleted());
        EXPECT_THAT(TakeJournal(), ElementsAre("Eggs"));
        EXPECT_THAT(TakeWarnings(), ElementsAre("Initialization failed: no sugar"));
        app.Object().DestroyNow();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("no sugar"));
}

TEST_F(StartUp, ARunnerMayGoOnAfterAFailureButRunsOnlyOnce)
{
    const SequenceStep fail{this, [](CompletionCallback, FailureCallback onFailed) { onFailed("burnt"); }};
    const auto runner = SequenceRunner<AppController>::LoadSequence({fail, fail}, false, true);
    Journal heard;
    runner->OnFailed.Add(this, [&](const std::string& error) { heard.push_back(error); });
    runner->OnComplete.Add(this, [&] { heard.push_back("done"); });
    runner->Run();
    runner->Run();
    EXPECT_THAT(heard, ElementsAre("burnt", "burnt", "done"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Sequence already loading."));
}

TEST_F(StartUp, BehavioursBeginOnceWheneverTheyAreCreated)
{
    Build("Latecomer: {}");
    Build("Latecomer: {}")->DestroyNow();
    EXPECT_THAT(TakeJournal(), ElementsAre("register", "register", "unregister"));

    Begin("AllLoadedExtension: {}");
    Frames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("loaded"));

    Build("Latecomer: {}");
    GameEvents::LoadingCompleted();
    EXPECT_THAT(TakeJournal(), ElementsAre("register", "loaded"));
}

} // namespace

} // namespace grellan
