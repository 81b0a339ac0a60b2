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
            values.Entries() = ParseJson(Files::Read(path).value_or("")).Entries();
        } catch (const Error& error) {
            Logger::Warning(fmt::format("The stored settings are unreadable: {}", error.what()));
            Guarded([this] { Files::SetAside(path); });
        }
    }

    void Change(const auto& edit)
    {
        Value changed = values;
        edit(changed);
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
    return !Stored(key).IsNull();
}

int StoredSettings::GetInt(std::string_view key, int fallback)
{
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
