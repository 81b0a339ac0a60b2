/*
 * Requests each sheet from the export address in a routine of its own and hands the answers to
 * DefinitionFactory in whatever order they arrive. A sheet that is read without error raises a
 * counter, and the one that completes the count sets off the success callback. A sheet that fails
 * goes to OnError and is not counted. The code here fills the rows but does not call Parse on
 * them.
 */
#include "game/definitions/DefinitionsOnlineLoader.h"

#include "framework/Log.h"
#include "game/definitions/DefinitionFactory.h"
#include "game/definitions/DefinitionsData.h"
#include "host/net/Address.h"
#include "host/net/AnswerBudget.h"
#include "host/net/Http.h"
#include "host/platform/Configuration.h"

namespace grellan {

namespace {

// The length of this list is also the count that completes the load, so a name added here needs a
// good answer before the success callback can run.
constexpr std::array AllSheets = {"Buildings",
                                  "Products",
                                  "Jobs",
                                  "PlayerLevel",
                                  "Resources",
                                  "Skins",
                                  "Offers",
                                  "Start",
                                  "Market",
                                  "MinionChat",
                                  "MinionUnlocks",
                                  "Characters",
                                  "CharacterMilestones",
                                  "CityPart",
                                  "CityPartMilestones",
                                  "Blockers",
                                  "BuildingUpgrades",
                                  "Tutorials",
                                  "GemCosts",
                                  "Variables",
                                  "HeartRewards",
                                  "VendorQuests",
                                  "VendorFinalRewards"};

// The setting may have a query of its own, such as a password. One that cannot be read the requests refuse.
std::string UrlOf(const std::string& sheet)
{
    const std::string setting = Configuration::Get("DefinitionsExportUrl");
    const std::string query = "action=get&sheet=" + sheet;
    const auto address = Address::Read(setting);
    return address ? address->WithQuery(query) : setting + "?" + query;
}

std::optional<std::string> FindFault(const HttpResponse& response)
{
    if (!response.Succeeded())
        return fmt::format("[DefinitionsOnlineLoader] WebRequest.result: {0}, error: {1}", EnumName(response.result),
                           response.error);
    // Compared with its quotes, as the answer is a JSON string. This comes before the content
    // test, which would report the same answer as not being json.
    if (response.body == R"("Incorrect Password.")")
        return "[DefinitionsOnlineLoader] Wrong password";
    // Passes only a list whose first row has a field, so an empty table, sent as [], is refused
    // too.
    if (!response.body.starts_with(R"([{")"))
        return "[DefinitionsOnlineLoader] Wrong content (not json): " + response.body;
    return std::nullopt;
}

} // namespace

void DefinitionsOnlineLoader::LoadDefinitions(CompletionCallback callbackAllLoaded, FailureCallback callbackFailed,
                                              DefinitionsData& definitionsData)
{
    _callbackAllLoaded = std::move(callbackAllLoaded);
    _callbackFailed = std::move(callbackFailed);
    // The data is kept by pointer and must outlive the requests. The pointer, the cleared tables
    // and the counter are all in place before the first routine starts, since the routines work on
    // them.
    _definitionsData = &definitionsData;
    _definitionsData->Clear();
    _loadedSheets = 0;
    _addressSecrets = SecretsOfAddress(Configuration::Get("DefinitionsExportUrl"));
    for (const char* sheet : AllSheets)
        StartRoutine(this, LoadSheet(sheet));
}

// The name is taken by value so that it lives in the coroutine's frame across the co_await. A
// reference would be left pointing at the temporary string made for the call.
Routine DefinitionsOnlineLoader::LoadSheet(std::string sheet)
{
    const HttpResponse response = co_await Http::Get(UrlOf(sheet));
    if (const auto fault = FindFault(response))
        OnError(sheet, *fault);
    else
        OnDefinitionLoaded(sheet, response.body);
}

void DefinitionsOnlineLoader::OnDefinitionLoaded(const std::string& sheet, const std::string& json)
{
    try {
        AnswerBudget budget(UrlOf(sheet));
        DefinitionFactory::CreateDefinitionFromJson(*_definitionsData, sheet, json, &budget);
    } catch (const Error& error) {
        return OnError(sheet, error.what());
    }
    // Counted only once the rows were read without an error: with 23 sheets, the 23rd good answer
    // leads to OnAllLoaded.
    if (++_loadedSheets == AllSheets.size())
        OnAllLoaded();
}

void DefinitionsOnlineLoader::OnAllLoaded()
{
    // Tables that are each readable may still not fit together.
    if (!Guarded(_callbackAllLoaded))
        _callbackFailed("The tables could not be parsed");
}

void DefinitionsOnlineLoader::OnError(const std::string& sheet, const std::string& error)
{
    Log::Error(error + ", " + sheet);
    std::exchange(_callbackFailed, {})(fmt::format("The table {} could not be loaded", sheet));
}

} // namespace grellan
