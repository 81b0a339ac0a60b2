/*
 * Reads dates as UTC whatever kind the parser gave them, and turns local ones into UTC before
 * writing.
 */
#include "backend/wire/BackendJson.h"

namespace grellan {

void BackendDateFormat::Read(DateTime& target, const Value& value, const Reading&)
{
    const auto time = DateTime::Parse(value.AsText());
    if (!time)
        value.Fail("expected a date");
    // Relabels the parsed ticks without shifting them.
    target = DateTime(time->Ticks(), DateTimeKind::Utc);
}

Value BackendDateFormat::Write(DateTime source, const Writing&)
{
    return (source.Kind() == DateTimeKind::Local ? source.ToUniversalTime() : source).ToString() + "Z";
}

} // namespace grellan
