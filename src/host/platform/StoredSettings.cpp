/*
 * Keeps the settings of a run as one map in memory, filled from settings.json, and answers reads
 * from it. Set and Remove both go through SettingsFile::Change, which writes the whole file before
 * it replaces the map.
 */
#include "host/platform/StoredSettings.h"

#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"

namespace grellan {

namespace {

struct SettingsFile {
    std::string path = Device::DataPath("settings.json");
    Value values = Value::Map();

    SettingsFile()
    {
        if (!Files::Exists(path))
            return;
        try {
            values.Entries() = ParseJson(Files::ReadWhole(path, std::string().max_size())).Entries();
        } catch (const Files::ReadError& error) {
            SetAside(fmt::format("could not be read: {}", error.Reason()));
        } catch (const Error& error) {
            SetAside(fmt::format("are unreadable: {}", error.what()));
        }
    }

    // What they held is kept beside them, and the game goes on from the defaults.
    void SetAside(const std::string& why)
    {
        Logger::Warning(fmt::format("The stored settings {}", why));
        Guarded([this] { Files::SetAside(path); });
    }

    void Change(const auto& edit)
    {
        // The edit works on a copy, so if it or the write throws, the values in memory stay as
        // they were.
        Value changed = values;
        edit(changed);
        // An edit without effect, such as storing 5 over 5, returns before the disk is touched.
        if (changed == values)
            return;
        Files::Replace(path, PrintJson(changed));
        values = std::move(changed);
    }
};

const Value& Stored(std::string_view key)
{
    return PerRun<SettingsFile>().values[key];
}

} // namespace

bool StoredSettings::Has(std::string_view key)
{
    // A key whose stored value is null counts as absent.
    return !Stored(key).IsNull();
}

int StoredSettings::GetInt(std::string_view key, int fallback)
{
    // The kind is checked first, so a text such as "12" yields the fallback and is not converted.
    return Stored(key).IsNumber() ? Stored(key).AsInt() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback)
{
    return Stored(key).IsText() ? Stored(key).AsText() : std::string(fallback);
}

void StoredSettings::Set(std::string_view key, Value value)
{
    PerRun<SettingsFile>().Change([&](Value& values) { values.Set(key, std::move(value)); });
}

void StoredSettings::Remove(std::string_view key)
{
    PerRun<SettingsFile>().Change([&](Value& values) { values.Remove(key); });
}

} // namespace grellan
