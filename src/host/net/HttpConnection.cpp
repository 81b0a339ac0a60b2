#include "host/net/HttpConnection.h"

#include "host/core/Error.h"
#include "host/core/Strings.h"
#include "host/net/Address.h"

#include <arpa/inet.h>
#include <atomic>
#include <curl/curl.h>
#include <malloc.h>

namespace grellan {

namespace {

constexpr long MostRedirects = 10;
constexpr std::size_t Mebibyte = 1 << 20;
// A small compressed answer can unpack to more than the machine has memory for.
constexpr std::size_t LargestBody = 32 * Mebibyte;
// And many at once would hold many times that. No answer that the game asks for is more than a few kilobytes.
constexpr std::size_t LargestBodies = 64 * Mebibyte;
constexpr int LongestPollMilliseconds = 1000;
constexpr const char* WebProtocols = "http,https";

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

bool BreaksLine(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::optional<std::string> FindFault(const HttpRequest& request)
{
    if (BreaksLine(request.url) || !Address::Read(request.url))
        return "The address is not an http or https address";
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value))
            return "A header holds a line break";
    }
    if (request.followRedirects && (!request.headers.empty() || request.body))
        return "A request that follows redirects may carry no headers and no body";
    return std::nullopt;
}

HttpResult ResultOf(CURLcode code)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpResult::TimedOut;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR: return HttpResult::DataProcessingError;
    default: return HttpResult::ConnectionError;
    }
}

// What the answers under way hold together, on all connections
std::atomic<std::size_t> bodiesHeld;

bool TakeForBodies(std::size_t bytes)
{
    std::size_t held = bodiesHeld;
    do {
        if (held + bytes > LargestBodies)
            return false;
    } while (!bodiesHeld.compare_exchange_weak(held, held + bytes));
    return true;
}

// One request as the library sees it, and what has come back for it.
class Transfer {
public:
    // The body's memory is counted in `held` until the connection's owner forgets the answer.
    Transfer(CURLM* transfers, const HttpRequest& request, const Address& address, const HttpSettings& settings,
             std::size_t& held)
        : _transfers(transfers), _held(held)
    {
        SetRoute(request, address);
        SetMessage(request);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutSeconds * 1000));
        if (!settings.certificateAuthorities.empty()) {
            // In place of the system's store, its file and its folder alike: the library would look in the folder too.
            Set(CURLOPT_CAINFO, settings.certificateAuthorities.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        Set(CURLOPT_NOSIGNAL, 1L);
        // A quit does not wait for a name server.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        Set(CURLOPT_ERRORBUFFER, _error);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_transfers, _handle.get());
    }
    ~Transfer() { curl_multi_remove_handle(_transfers, _handle.get()); }

    HttpResponse Finish(CURLcode code)
    {
        long status = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
        if (status >= 400 || (code == CURLE_OK && status / 100 != 2)) {
            response.result = HttpResult::ProtocolError;
            response.error = _reason.empty() ? fmt::format("HTTP {}", status) : _reason;
        } else if (code != CURLE_OK) {
            response.result = ResultOf(code);
            response.error = !_refusal.empty() ? _refusal : *_error ? _error : curl_easy_strerror(code);
        }
        return response;
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_handle.get(), option, value); }

    // The library gets the address as the reading wrote it out, so that it reads nothing else into it.
    void SetRoute(const HttpRequest& request, const Address& address)
    {
        _url = address.Text();
        Set(CURLOPT_URL, _url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        if (request.followRedirects) {
            Set(CURLOPT_REDIR_PROTOCOLS_STR, address.IsSecure() ? "https" : WebProtocols);
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MostRedirects);
        }
        if (address.IsLoopback())
            Set(CURLOPT_PROXY, "");
    }

    void SetMessage(const HttpRequest& request)
    {
        if (request.body || request.method == "POST" || request.method == "PUT") {
            Set(CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body ? request.body->size() : 0));
        }
        if (request.method == "HEAD")
            Set(CURLOPT_NOBODY, 1L);
        else if (request.method != "GET" && request.method != "POST")
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());

        // "Name:" keeps the library from adding that header itself; "Name;" is how it spells an empty one.
        AddHeader("Expect:");
        if (!request.headers.contains("Content-Type"))
            AddHeader("Content-Type:");
        for (const auto& [name, value] : request.headers)
            AddHeader(value.empty() ? name + ";" : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeader(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, Transfer* self)
    {
        constexpr std::size_t StatusWidth = std::string_view(" 200").size();
        const std::string_view line(data, size);
        const std::size_t blank = line.find(' ');
        if (line.starts_with("HTTP/") && blank != std::string_view::npos)
            self->_reason = Trim(line.substr(std::min(blank + StatusWidth, size)));
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, Transfer* self)
    {
        return self->Keep({data, size}) ? size : 0;
    }

    // The body grows as a string does, and the memory it takes is counted before it is taken.
    bool Keep(std::string_view data)
    {
        const std::size_t needed = _body.size() + data.size();
        if (needed > LargestBody)
            return Refuse(fmt::format("The answer is larger than {} MiB", LargestBody / Mebibyte));
        if (needed > _held) {
            const std::size_t grown = std::min(std::max(needed, 2 * _held), LargestBody);
            if (!TakeForBodies(grown - _held))
                return Refuse(fmt::format("The answers under way would hold more than {} MiB together",
                                          LargestBodies / Mebibyte));
            _held = grown;
            _body.reserve(grown);
        }
        _body.append(data);
        return true;
    }

    bool Refuse(std::string reason)
    {
        _refusal = std::move(reason);
        std::string().swap(_body);
        bodiesHeld -= std::exchange(_held, 0);
        return false;
    }

    CURLM* _transfers;
    std::size_t& _held;
    std::string _url, _reason, _body, _refusal;
    char _error[CURL_ERROR_SIZE] = {};
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

// The allocator raises its bar for giving a block pages of its own to the largest block freed so far. After one large
// answer every worker thread's arena would then keep that much memory for good, many times over. Held where it starts,
// the bar gives each large answer pages that go back to the system with it.
void GiveLargeBlocksBack()
{
    constexpr int OwnPagesFrom = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
}

} // namespace

HttpConnection::HttpConnection()
{
    [[maybe_unused]] static const CURLcode started = (GiveLargeBlocksBack(), curl_global_init(CURL_GLOBAL_DEFAULT));
    _transfers = curl_multi_init();
    if (!_transfers)
        throw Error("The HTTP library did not start");
}

HttpConnection::~HttpConnection()
{
    ForgetAnswer();
    curl_multi_cleanup(_transfers);
}

void HttpConnection::ForgetAnswer()
{
    bodiesHeld -= std::exchange(_answerBytes, 0);
}

HttpResponse HttpConnection::Exchange(const HttpRequest& request, const HttpSettings& settings,
                                      const std::stop_token& stop)
{
    ForgetAnswer();
    if (const auto fault = FindFault(request))
        return {.result = HttpResult::InvalidRequest, .error = *fault};

    Transfer transfer(_transfers, request, *Address::Read(request.url), settings, _answerBytes);
    const std::stop_callback wakeUp(stop, [this] { curl_multi_wakeup(_transfers); });
    while (!stop.stop_requested()) {
        int count = 0;
        if (const CURLMcode problem = curl_multi_perform(_transfers, &count))
            return {.result = HttpResult::ConnectionError, .error = curl_multi_strerror(problem)};
        if (const CURLMsg* ended = curl_multi_info_read(_transfers, &count))
            return transfer.Finish(ended->data.result);
        curl_multi_poll(_transfers, nullptr, 0, LongestPollMilliseconds, nullptr);
    }
    return {.result = HttpResult::Cancelled, .error = "The request was cancelled"};
}

} // namespace grellan
