#pragma once

#include "services/notifications/BaseNotification.h"

namespace grellan {

// Scheduled whenever the player leaves, as are all that follow.
class AfterExitNotification : public BaseNotification {
    CLASS(AfterExitNotification, BaseNotification);

private:
    void OnPause(bool paused) override;
    void OnQuit() override { CreateAndSchedule(); }
};

// For a player who has stayed away.
class AfterDaysNotification : public AfterExitNotification {
    CLASS(AfterDaysNotification, AfterExitNotification);

public:
    int AddDays = 1;
    FIELDS(AddDays);

private:
    DateTime GetScheduledTime() const override;
};

// When the last factory runs out of work.
class AllFactoriesFinishedNotification : public AfterExitNotification {
    CLASS(AllFactoriesFinishedNotification, AfterExitNotification);

private:
    bool CanSchedule() const override;
    DateTime GetScheduledTime() const override;
};

// When the next visitor can come with a heart job.
class HeartJobReadyNotification : public AfterExitNotification {
    CLASS(HeartJobReadyNotification, AfterExitNotification);

private:
    bool CanSchedule() const override;
    DateTime GetScheduledTime() const override;
};

// When the market has new goods.
class NewMarketNotification : public AfterExitNotification {
    CLASS(NewMarketNotification, AfterExitNotification);

private:
    DateTime GetScheduledTime() const override;
};

// For a player who has met the vendor.
class VendorNotification : public AfterExitNotification {
    CLASS(VendorNotification, AfterExitNotification);

private:
    bool CanSchedule() const override;
};

// When the vendor's day begins.
class VendorDailyNotification : public VendorNotification {
    CLASS(VendorDailyNotification, VendorNotification);

private:
    DateTime GetScheduledTime() const override;
};

} // namespace grellan
