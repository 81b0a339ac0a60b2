#include "game/save/SaveFiles.h"

#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"

#include <filesystem>
#include <zlib.h>

namespace grellan {

namespace {

constexpr std::string_view SaveIdentifier = "cs";
constexpr std::array FileIds = {0, 1};
constexpr std::size_t CheckDigits = 8;

std::string CheckValueOf(std::string_view bytes)
{
    const auto crc = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return fmt::format("{:08x}", static_cast<std::uint32_t>(crc));
}

// What follows the covered bytes, up to the check value's digits.
std::string CheckOpening()
{
    return fmt::format(",\"{}\":\"", SaveFiles::CheckKey);
}

// A save file that exists: its parsed text, or why it is of no use.
struct Candidate {
    int id = 0;
    Value contents;
    std::int64_t utcTick = 0;
    std::string fault;

    explicit Candidate(int fileId) : id(fileId)
    {
        Attempt([this] {
            std::string text;
            try {
                text = Files::ReadWhole(SaveFiles::PathOf(id), SaveFiles::LargestFile);
            } catch (const Files::ReadError& refused) {
                throw Error(refused.Reason());
            }
            contents = ParseJson(text);
            if (!contents.IsMap() || contents.Entries().empty())
                throw Error("it holds no saved game");
            SaveFiles::CheckSeal(text, contents);
            if (const Value* tick = contents.Find("UtcTick"); tick && tick->IsNumber())
                utcTick = tick->AsInt64();
        });
    }

    bool Attempt(const std::function<void()>& step)
    {
        try {
            if (fault.empty())
                step();
        } catch (const Error& error) {
            fault = fmt::format("{} ({})", SaveFiles::PathOf(id), error.what());
        }
        return fault.empty();
    }
};

// The file that the setting names comes first, then the newer one.
std::vector<Candidate> FindCandidates()
{
    std::vector<Candidate> candidates;
    for (const int id : FileIds) {
        if (Files::Exists(SaveFiles::PathOf(id)))
            candidates.emplace_back(id);
    }
    const int named = StoredSettings::GetInt(SaveIdentifier, -1);
    std::ranges::stable_sort(candidates, std::greater(),
                             [&](const Candidate& file) { return std::pair(file.id == named, file.utcTick); });
    return candidates;
}

void SetAsideUnreadable(const std::vector<Candidate>& candidates)
{
    for (const Candidate& file : candidates) {
        if (!file.fault.empty())
            Logger::Warning(
                fmt::format("Cannot read {}; kept as {}", file.fault, Files::SetAside(SaveFiles::PathOf(file.id))));
    }
}

} // namespace

int SaveFiles::CurrentId()
{
    return StoredSettings::GetInt(SaveIdentifier);
}

std::string SaveFiles::PathOf(int id)
{
    return Device::DataPath(fmt::format("Save_{}.dat", id));
}

std::string SaveFiles::Sealed(std::string_view record)
{
    if (record.size() < 2 || record.back() != '}')
        throw Error("a saved game must be a record");
    record.remove_suffix(1);
    return fmt::format("{}{}{}\"}}", record, CheckOpening(), CheckValueOf(record));
}

bool SaveFiles::CheckSeal(std::string_view file, const Value& root)
{
    if (!root.Find(CheckKey))
        return false;
    const std::string opening = CheckOpening();
    const std::size_t tail = opening.size() + CheckDigits + 2;
    const bool inPlace = root.Entries().back().key == CheckKey && file.size() > tail && file.ends_with("\"}") &&
                         file.substr(file.size() - tail, opening.size()) == opening;
    if (!inPlace)
        throw Error("its check value is not where the game writes it");
    const std::string_view covered = file.substr(0, file.size() - tail);
    if (file.substr(covered.size() + opening.size(), CheckDigits) != CheckValueOf(covered))
        throw Error("it is damaged: its check value does not match");
    return true;
}

bool SaveFiles::Read(const std::function<void(const Value& file, const std::string& path)>& accept)
{
    auto candidates = FindCandidates();
    if (candidates.empty())
        return false;

    std::string faults;
    for (Candidate& file : candidates) {
        if (!file.Attempt([&] { accept(file.contents, PathOf(file.id)); })) {
            faults += " " + file.fault;
            continue;
        }
        // The candidates come newest first, so any one set aside was newer than this.
        if (&file != &candidates.front())
            _wentBackTo = file.utcTick;
        SetAsideUnreadable(candidates);
        if (file.id != StoredSettings::GetInt(SaveIdentifier, -1))
            Logger::Warning("The current save file is lost or unknown; continuing from " + PathOf(file.id));
        _idInUse = file.id;
        return true;
    }
    throw Error("No save file can be read:{}", faults);
}

void SaveFiles::Write(std::string_view json)
{
    const int next = _idInUse.value_or(CurrentId()) == 0 ? 1 : 0;
    Files::Replace(PathOf(next), Sealed(json));
    StoredSettings::Set(SaveIdentifier, next);
    _idInUse = next;
}

void SaveFiles::Delete()
{
    for (const int id : FileIds)
        std::filesystem::remove(PathOf(id));
}

std::vector<std::string> SaveFiles::SetAside()
{
    std::vector<std::string> spares;
    for (const int id : FileIds) {
        if (Files::Exists(PathOf(id)))
            spares.push_back(Files::SetAside(PathOf(id)));
    }
    return spares;
}

} // namespace grellan
