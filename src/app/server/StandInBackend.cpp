/*
 * Answers each HTTP request from that request alone: the call operator builds the common envelope
 * of success, time and request id, and DataFor picks the data by path. The discovery answer points
 * every endpoint back at the host that was asked, so the client's later calls arrive here too.
 * Nothing changes between requests, which lets several server threads share one object.
 */
#include "app/server/StandInBackend.h"

#include "backend/wire/CommandData.h"
#include "backend/wire/CommandResponseData.h"
#include "backend/wire/Endpoints.h"
#include "backend/wire/Headers.h"
#include "backend/wire/Login.h"
#include "host/data/Json.h"
#include "host/net/Encoding.h"

#include <httplib.h>

namespace grellan {

namespace {

using namespace TamberEndpoints;

constexpr std::string_view InitialData = "initial_data";
constexpr std::size_t PlayerIdLength = 16;
constexpr int BadRequest = 400;

EndpointsData ListEndpoints(const std::string& origin)
{
    const auto urlOf = [&](std::string_view name) { return fmt::format("{}/{}", origin, name); };
    EndpointsData list{.InitialDataUrls = {{urlOf(InitialData)}}};
    for (const auto name : {Login, StartGame, UpdateDeviceId, CommandProcessingCollection, CommandProcessing, AppLogs})
        list.Endpoints.push_back({std::string(name), urlOf(name)});
    // This address has a segment after the name for the event, and DataFor answers it with null
    // data.
    list.Endpoints.push_back({std::string(DwhEvents), urlOf(DwhEvents) + "/:event_name:"});
    return list;
}

LoginResponseData LogIn(const std::string& deviceId)
{
    // The player id is cut from a hash of the device id, so a device gets the same player at each
    // login although nothing is stored. The tokens are new each time.
    return {.PlayerId = Md5(deviceId).substr(0, PlayerIdLength),
            .AuthenticationToken = NewGuid(),
            .RememberMeToken = NewGuid(),
            .DeviceId = deviceId,
            .LoginTypes = {LoginType::DeviceId}};
}

CommandsCollectionData Acknowledge(int collectionId)
{
    return {collectionId, std::vector<CommandDataEnvelope>()};
}

// Null for whatever only needs to be taken: events, reports, logs and the like.
Value DataFor(const httplib::Request& request)
{
    const auto is = [&](std::string_view name) { return request.path == fmt::format("/{}", name); };
    if (request.path == DiscoveryPath)
        return ToValue(ListEndpoints("http://" + request.get_header_value("Host")));
    if (is(Login))
        return ToValue(LogIn(request.get_header_value(TamberHeaders::DeviceToken)));
    if (is(InitialData))
        return Value::List();
    if (is(CommandProcessingCollection))
        return ToValue(Acknowledge(FromJson<CommandCollection>(request.body).Id));
    // A single command is acknowledged under collection id 0, and its body is not read.
    if (is(CommandProcessing))
        return ToValue(Acknowledge(0));
    return {};
}

} // namespace

void StandInBackend::operator()(const httplib::Request& request, httplib::Response& response) const
{
    const auto sentAt = DateTime::Parse(request.get_header_value(TamberHeaders::SentAt));
    ResponseWith<Value> answer;
    answer.Success = true;
    // With a start of 10:00, a request sent at 09:50 is answered with 10:00 and one sent at 10:05
    // with 10:05. A missing or unreadable header counts as the start.
    answer.Time = std::max(_startUtc, sentAt.value_or(_startUtc));
    answer.RequestId = request.get_header_value(TamberHeaders::RequestId);
    try {
        answer.Data = DataFor(request);
        response.set_content(ToJson(answer, JsonSerializerSettings), "application/json");
    } catch (const Error&) {
        response.status = BadRequest;
    }
}

} // namespace grellan
