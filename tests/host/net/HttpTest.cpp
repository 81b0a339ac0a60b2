#include "host/net/Http.h"
#include "host/net/Worker.h"
#include "support/HostTest.h"
#include "support/ScriptedServer.h"

#include <barrier>

namespace grellan {

namespace {

using namespace testing;

class Exchanges : public HostTest {
protected:
    Exchanges() { WaitForThread::SetPatience(std::chrono::seconds(20)); }

    // The answers to all of these, asked for at once
    std::vector<HttpResponse> SendAll(const std::vector<std::string>& urls)
    {
        std::vector<std::optional<HttpResponse>> answers(urls.size());
        for (std::size_t i = 0; i < urls.size(); ++i)
            StartRoutine(this, Send(urls[i], answers[i]));
        while (!std::ranges::all_of(answers, [](const auto& answer) { return answer.has_value(); }))
            Frames();
        std::vector<HttpResponse> responses;
        for (auto& answer : answers)
            responses.push_back(std::move(*answer));
        return responses;
    }

    ScriptedServer server;

private:
    static Routine Send(std::string url, std::optional<HttpResponse>& answer)
    {
        HttpRequest request{.url = std::move(url)};
        answer = co_await Http::Send(std::move(request));
    }
};

// Three answers of 30 MB each at once are more than all may hold together, though each is allowed alone. Those that
// go past the bound fail and let the others go on; an answer that has been handed on counts no more.
TEST_F(Exchanges, HoldNoMoreTogetherThanTheirBound)
{
    const std::string large(30 << 20, 'x');
    // Each answer's last part waits until all three have most of theirs, or have given up, so that none is handed on
    // while the others are still coming in.
    std::barrier together(3);
    server.On("/large", {{.body = large, .manner = ScriptedServer::Reply::InTwo, .between = [&] {
                              together.arrive_and_wait();
                          }}});
    server.On("/alone", {{large}});
    for (int round = 0; round < 2; ++round) {
        int kept = 0, failed = 0;
        for (const HttpResponse& response : SendAll(std::vector(3, server.Url("/large")))) {
            if (response.Succeeded()) {
                ++kept;
                EXPECT_EQ(response.body.size(), large.size());
                continue;
            }
            ++failed;
            EXPECT_EQ(response.result, HttpResult::DataProcessingError);
            EXPECT_EQ(response.error, "The answers under way would hold more than 64 MiB together");
            EXPECT_EQ(response.body, "");
        }
        EXPECT_GE(kept, 1);
        EXPECT_GE(failed, 1);
    }
    EXPECT_TRUE(SendAll({server.Url("/alone")}).at(0).Succeeded());
}

} // namespace

} // namespace grellan
