/*
 * Bridges the platform's callback to a routine that waits for the answer and passes it on.
 */
#include "backend/tracking/AdvertisingIdentifierManager.h"

#include "host/net/Worker.h"
#include "host/services/GoogleAdvertisingId.h"

namespace grellan {

namespace {

// What the platform's thread answers to. It holds nothing of the game, since it may outlive the run.
struct GoogleAdvertisingIdCallback {
    // Shared pointers let every copy of this callback reach the same promise and answer.
    std::shared_ptr<std::promise<void>> answered = std::make_shared<std::promise<void>>();
    std::shared_ptr<AdvertisingIdentifier> answer = std::make_shared<AdvertisingIdentifier>();

    // The answer is written before the promise is set, so the waiting routine reads it complete. A
    // promise can be set only once, so a second call would throw.
    void operator()(std::string gaid, bool isLimitAdTrackingEnabled, std::string error) const
    {
        *answer = {.advertisingIdentifier = std::move(gaid),
                   .isTrackingEnabled = !isLimitAdTrackingEnabled,
                   .error = std::move(error)};
        answered->set_value();
    }
};

Routine Ask(AdvertisingIdentifierCallback callback)
{
    const GoogleAdvertisingIdCallback proxy;
    // The future is taken before the request goes out, so even an immediate answer is caught.
    WaitForThread platform(proxy.answered->get_future());
    GetService<GoogleAdvertisingId>().Request(proxy);
    co_await platform;
    callback(*proxy.answer);
}

} // namespace

void AdvertisingIdentifierManager::GetAdvertisingIdentifier(AdvertisingIdentifierCallback callback)
{
    StartRoutine(WholeRun(), Ask(std::move(callback)));
}

} // namespace grellan
