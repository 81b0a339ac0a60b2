#pragma once

#include <cstdlib>
#include <ctime>

namespace grellan {

// Puts the local clock into a zone for as long as it lives, and then back to UTC.
class TimeZone {
public:
    static constexpr char CentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule) { Use(rule); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { Use("UTC"); }

private:
    static void Use(const char* rule)
    {
        setenv("TZ", rule, 1);
        tzset();
    }
};

} // namespace grellan
