/*
 * Keeps the scheduled notifications as a list of JSON values and rewrites the whole list to its
 * file at each new one. Channels must be registered first, because a notification whose group
 * matches no channel id is refused. The list and the file are dropped at creation and at each
 * return from a pause, unless ClearOnReturn is off; then creation reads the earlier list back.
 */
#include "app/standins/StandInNotifications.h"

#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"

#include <cstdio>
#include <fstream>

namespace grellan {

namespace {

std::string FilePath()
{
    return Device::DataPath("notifications.json");
}

Value Describe(const LocalNotification& notification)
{
    return Value::Map({
        {"Channel", notification.Group},
        {"Title", notification.Title},
        {"Subtitle", notification.Subtitle},
        {"Body", notification.Body},
        {"DeliveryTime", notification.DeliveryTime.value_or(Clock::Now()).ToString()},
        {"RepeatSeconds", notification.RepeatInterval.value_or(TimeSpan()).TotalSeconds()},
        {"BadgeNumber", notification.BadgeNumber.value_or(0)},
        {"ShouldAutoCancel", notification.ShouldAutoCancel},
        {"SmallIcon", notification.SmallIcon},
        {"LargeIcon", notification.LargeIcon},
    });
}

} // namespace

void StandInNotifications::Initialize(const std::vector<NotificationChannel>& channels)
{
    // Appends, so the channels of earlier calls stay valid.
    _channels.insert(_channels.end(), channels.begin(), channels.end());
}

void StandInNotifications::ScheduleNotification(const LocalNotification& notification)
{
    if (!FindBy(_channels, &NotificationChannel::Id, notification.Group))
        throw Error("There is no notification channel \"{}\"", notification.Group);
    Value entry = Describe(notification);
    // Title and body alone decide: the same words with another delivery time replace the older
    // entry.
    std::erase_if(_pending,
                  [&](const Value& old) { return old["Title"] == entry["Title"] && old["Body"] == entry["Body"]; });
    _pending.push_back(std::move(entry));
    // Nothing here is worth making a pause wait for the disk.
    if (!(std::ofstream(FilePath()) << PrintJson(Value::List(_pending)) << std::flush))
        Logger::Warning("The notifications could not be written");
}

void StandInNotifications::OnCreated()
{
    // Comes before the read: when clearing is on, it removes the file, so nothing old is loaded.
    OnPause(false);
    if (const auto kept = Files::Read(FilePath()))
        Guarded([&] { _pending = FromJson<std::vector<Value>>(*kept); });
}

void StandInNotifications::OnPause(bool paused)
{
    if (paused || !ClearOnReturn)
        return;
    _pending.clear();
    std::remove(FilePath().c_str());
}

} // namespace grellan
