#include "game/save/SaveFiles.h"

#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"

#include <filesystem>

namespace grellan {

namespace {

constexpr std::string_view SaveIdentifier = "cs";
constexpr std::array FileIds = {0, 1};

// A save file that exists: its parsed text, or why it is of no use.
struct Candidate {
    int id = 0;
    Value contents;
    std::int64_t utcTick = 0;
    std::string fault;
    // When those are its only faults
    std::vector<std::string> unknownItems;

    explicit Candidate(int fileId) : id(fileId)
    {
        Attempt([this] {
            contents = ParseJson(Files::Read(SaveFiles::PathOf(id)).value_or(""));
            if (!contents.IsMap() || contents.Entries().empty())
                throw Error("it holds no saved game");
            if (const Value* tick = contents.Find("UtcTick"))
                utcTick = tick->AsInt64();
        });
    }

    bool Attempt(const std::function<void()>& step)
    {
        try {
            if (fault.empty())
                step();
        } catch (const UnknownItems& unknown) {
            unknownItems = unknown.Items();
            fault = fmt::format("{} ({})", SaveFiles::PathOf(id), unknown.what());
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

// Sets the others aside if they cannot be read, and gives the file's number.
int GoOnFrom(const std::vector<Candidate>& candidates, const Candidate& file)
{
    SetAsideUnreadable(candidates);
    if (file.id != StoredSettings::GetInt(SaveIdentifier, -1))
        Logger::Warning("The current save file is lost or unknown; continuing from " + SaveFiles::PathOf(file.id));
    return file.id;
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

bool SaveFiles::Read(const std::function<void(const Value& file, bool withoutUnknown)>& accept)
{
    auto candidates = FindCandidates();
    if (candidates.empty())
        return false;

    std::string faults;
    for (Candidate& file : candidates) {
        if (file.Attempt([&] { accept(file.contents, false); })) {
            _idInUse = GoOnFrom(candidates, file);
            return true;
        }
        faults += " " + file.fault;
    }
    Candidate* newest = nullptr;
    for (Candidate& file : candidates) {
        if (!file.unknownItems.empty() && (!newest || file.utcTick > newest->utcTick))
            newest = &file;
    }
    if (!newest)
        throw Error("No save file can be read:{}", faults);
    const auto unknown = std::exchange(newest->unknownItems, {});
    newest->fault.clear();
    if (!newest->Attempt([&] { accept(newest->contents, true); }))
        throw Error("No save file can be read:{}", faults);
    for (const std::string& item : unknown)
        Logger::Warning(fmt::format("Going on from {} without {}", PathOf(newest->id), item));
    _idInUse = GoOnFrom(candidates, *newest);
    return true;
}

void SaveFiles::Write(std::string_view json)
{
    const int next = _idInUse.value_or(CurrentId()) == 0 ? 1 : 0;
    Files::Replace(PathOf(next), json);
    StoredSettings::Set(SaveIdentifier, next);
    _idInUse = next;
}

void SaveFiles::Delete()
{
    for (const int id : FileIds)
        std::filesystem::remove(PathOf(id));
}

} // namespace grellan
