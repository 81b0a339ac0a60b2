#include "backend/commands/CommandsProcessor.h"
#include "backend/models/GameModelContext.h"
#include "backend/models/InitialData.h"
#include "backend/wire/IBackendFacade.h"
#include "framework/kit/commands/CommandOutput.h"
#include "framework/prices/Price.h"
#include "framework/util/AssemblyExtensions.h"
#include "host/data/Json.h"
#include "support/HostTest.h"

namespace grellan {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IBalance : virtual IReadOnlyModel {
    virtual int Balance() const = 0;
};

class Wallet : public ModelBase<Price>, public IBalance {
    CLASS(Wallet, ModelBase<Price>);

public:
    IMPLEMENTS(IBalance);
    int coins = 0;

    std::optional<ModelAttribute> Declaration() const override { return {{"Wallet"}}; }
    void Init() override { coins = Data ? Data->Amount : -1; }
    int Balance() const override { return coins; }
};

class Ledger : public ModelBase<> {
    CLASS(Ledger, ModelBase<>);

public:
    int opening = 0;

    std::optional<ModelAttribute> Declaration() const override { return {{"Ledger"}}; }
    void PostInit() override { opening = Context().GetReadOnly<IBalance>()->Balance(); }
};

class Nameless : public ModelBase<> {
    CLASS(Nameless, ModelBase<>);
};

struct Payment : CommandInputData<Payment> {
    explicit Payment(int amount = 0) : Amount(amount) {}
    int Amount;
    FIELDS(Amount);
};

struct Peek : CommandInputData<Peek> {
    FIELDS();
};

class Pay : public CommandBase<GameModelContext, Payment> {
    CLASS(Pay, CommandBase<GameModelContext, Payment>);

public:
    COMMAND(.CommandName = "Shop:Pay", .SendImmediately = true);

    CommandResult Execute(const Payment& payment) override
    {
        int& coins = Context().Get<Wallet>()->coins;
        if (coins < payment.Amount)
            return nullptr;
        coins -= payment.Amount;
        return CommandOutput::Server();
    }
};

class PayUndeclared : public Pay {
    CLASS(PayUndeclared, Pay);
};

class PayAgain : public Pay {
    CLASS(PayAgain, Pay);

public:
    COMMAND();
};

class Look : public CommandBase<GameModelContext, Peek> {
    CLASS(Look, CommandBase<GameModelContext, Peek>);

public:
    COMMAND();

    CommandResult Execute(const Peek&) override { return CommandOutput::Client(); }
};

struct RecordingBackend : IBackendFacade {
    std::vector<std::string> sent;

    IRequestSender& RequestSender() override { throw Error("not connected"); }
    void SendAsyncCommand(CommandData) override { sent.push_back("alone"); }
    void SendCommand(CommandData data, bool asap) override
    {
        sent.push_back(fmt::format("{} {} {}", data.Command, PrintJson(data.Parameters), asap));
    }
};

class ModelContext : public HostTest {
protected:
    static bool Load(GameModelContext& context, std::string_view answer = "{}")
    {
        InitialData data(ClassRegistry::All());
        data.ParseData(FromJson<InitialDataResponse>(answer));
        return context.LoadData(&data, {{ClassRegistry::All()}});
    }

    static constexpr std::string_view TenCoins = R"({"Data": [{"Type": "Wallet", "Data": {"Amount": 1}},
                                                              {"Type": "Wallet", "Data": {"Amount": 10}}]})";
};

TEST_F(ModelContext, BuildsEachModelFromItsLastBlock)
{
    ClassRegistry::Add<Ledger, Nameless, Wallet>();
    GameModelContext context;
    ASSERT_TRUE(Load(context, TenCoins));
    EXPECT_EQ(context.Get<Ledger>()->opening, 10);
    EXPECT_EQ(context.Get<Nameless>(), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Model 'Nameless' is missing ModelAttribute!", HasSubstr("will not be created!")));
}

TEST_F(ModelContext, NeedsDataAndModulesButNoModels)
{
    GameModelContext context;
    const InitialData data({});
    EXPECT_TRUE(Load(context));
    EXPECT_FALSE(context.LoadData(nullptr, std::nullopt));
    EXPECT_FALSE(context.LoadData(&data, std::nullopt));
    EXPECT_FALSE(context.LoadData(&data, std::vector<CodeModule>()));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Error constructing models: data is null",
                            "Error constructing models: no assemblies were specified",
                            "Error constructing models: no suitable classes found in the assemblies specified"));
}

TEST_F(ModelContext, ForwardsOnlyNamedCommandsThatSucceeded)
{
    ClassRegistry::Add<Wallet, Pay, PayUndeclared, PayAgain, Look>();
    RecordingBackend backend;
    GameModelContext context;
    Load(context, TenCoins);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[CommandProcessor] Failed to add command 'PayAgain' with input data 'Payment'! "
                            "Input data already registered with command 'Pay'!"));

    struct Tip : Payment {};
    auto& commands = context.CommandProcessor();
    commands.Process(Payment(1));
    commands.InjectNetworkProcessor(std::make_unique<CommandsProcessor>(backend));
    commands.Process(Payment(2));
    commands.Process(Payment(99));
    commands.Process(Peek());
    commands.Process(Tip());
    EXPECT_EQ(context.Get<Wallet>()->coins, 7);
    EXPECT_THAT(backend.sent, ElementsAre(R"(Shop:Pay {"Amount":2} true)"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[CommandProcessor] Class 'PayUndeclared' has no Command attribute!",
                                            "[CommandProcessor] Unknown command: Tip"));
}

TEST_F(ModelContext, FindsCommandsAndTheirGenericBaseByClass)
{
    using namespace AssemblyExtensions;
    const std::array<const Class*, 6> module{&ClassOf<Wallet>(),   &ClassOf<ICommand<GameModelContext>>(),
                                             &ClassOf<Pay>(),      &ClassOf<CommandBase<GameModelContext, Peek>>(),
                                             &ClassOf<PayAgain>(), &ClassOf<Look>()};
    EXPECT_THAT(GetClassesAssignableTo(module, ClassOf<ICommand<GameModelContext>>()),
                ElementsAre(&ClassOf<Pay>(), &ClassOf<PayAgain>(), &ClassOf<Look>()));

    using PaymentCommand = CommandBase<GameModelContext, Payment>;
    const Class* found = nullptr;
    EXPECT_TRUE(IsSubclassOfRawGeneric(ClassOf<PayAgain>(), "CommandBase", found));
    EXPECT_EQ(found, &ClassOf<PaymentCommand>());
    EXPECT_FALSE(IsSubclassOfRawGeneric(ClassOf<Wallet>(), "CommandBase", found));
    EXPECT_EQ(found, nullptr);
}

} // namespace

} // namespace grellan
