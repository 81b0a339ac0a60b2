#include "game/save/SaveFiles.h"

#include "host/core/Files.h"
#include "host/core/Logger.h"
#include "host/core/Strings.h"
#include "host/data/Json.h"
#include "host/platform/Device.h"
#include "host/platform/StoredSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_set>
#include <utility>
#include <zlib.h>

namespace grellan {

namespace {

constexpr std::string_view SaveIdentifier = "cs";
constexpr std::array FileIds = {0, 1};
constexpr std::size_t CheckDigits = 8;
// What JSON allows around the root, and an editor may add on saving
constexpr std::string_view WhiteSpace = " \t\n\r";
// What an editor may put before the root
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// White space, and the zeros with which a crash may have filled a file's tail or a lost block: after the root it is
// no damage
constexpr std::string_view Blank{" \t\n\r\0", 5};

std::string CheckValueOf(std::string_view bytes)
{
    const auto crc = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return fmt::format("{:08x}", static_cast<std::uint32_t>(crc));
}

// The end of a file as the game seals it, from the comma after the covered bytes, with the key named `name`.
std::string SealOf(std::string_view name, std::string_view checkValue)
{
    return fmt::format(",\"{}\":\"{}\"}}", name, checkValue);
}

// The bytes of the root value, without what the JSON reader forgives around it; none in a file that holds nothing else.
std::string_view RootOf(std::string_view file)
{
    if (file.starts_with(ByteOrderMark))
        file.remove_prefix(ByteOrderMark.size());
    file.remove_prefix(std::min(file.find_first_not_of(WhiteSpace), file.size()));
    return file.substr(0, file.find_last_not_of(Blank) + 1);
}

// The check value's form, whatever became of its digits.
bool IsCheckValueShaped(const Value& value)
{
    return value.IsText() && value.AsText().size() == CheckDigits;
}

bool IsFieldOf(const Class& record, std::string_view key)
{
    for (const Class* type = &record; type; type = type->base) {
        if (std::ranges::find(type->fields, key, &Field::name) != type->fields.end())
            return true;
    }
    return false;
}

// JSON leaves a key that a map repeats to its reader, and the record reads the last. So every reading of the file
// does: of each repeated key only the last is left, where it stands.
void KeepLastOfEachKey(Value& value)
{
    if (value.IsList() && !std::as_const(value).Items().empty()) {
        for (Value& item : value.Items())
            KeepLastOfEachKey(item);
        return;
    }
    if (!value.IsMap() || std::as_const(value).Entries().empty())
        return;
    auto& entries = value.Entries();
    std::vector<bool> repeated(entries.size());
    // A record has a few keys, and only a large map is worth a set.
    constexpr std::size_t Few = 16;
    std::unordered_set<std::string_view> later;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const std::string_view key = entries[i].key;
        repeated[i] = entries.size() <= Few
                          ? std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end(),
                                        [&](const auto& entry) { return entry.key == key; })
                          : !later.insert(key).second;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (repeated[i])
            continue;
        if (kept != i)
            entries[kept] = std::move(entries[i]);
        KeepLastOfEachKey(entries[kept++].value);
    }
    entries.resize(kept);
}

// A sealed file that fails its check, and the key that a person who edited it by hand should delete.
struct BrokenSeal : Error {
    std::string key;

    BrokenSeal(std::string_view why, std::string_view checkKey)
        : Error(fmt::format("it changed after the game wrote it: {}", why)), key(checkKey)
    {}
};

// A save file that exists: its parsed text, or why it is of no use.
struct Candidate {
    int id = 0;
    Value contents;
    std::int64_t utcTick = 0;
    std::string fault;
    // The same, without the file's name
    std::string reason;
    // The check key, when the fault is that the file fails its check
    std::string checkKey;

    Candidate(int fileId, const Class& record) : id(fileId)
    {
        Attempt([this, &record] {
            std::string text;
            try {
                text = Files::ReadWhole(SaveFiles::PathOf(id), SaveFiles::LargestFile);
            } catch (const Files::ReadError& refused) {
                throw Error(refused.Reason());
            }
            if (RootOf(text).empty())
                throw Error("it is empty");
            contents = ParseJson(text);
            if (!contents.IsMap() || contents.Entries().empty())
                throw Error("it holds no saved game");
            SaveFiles::CheckSeal(text, contents, record);
            KeepLastOfEachKey(contents);
            if (const Value* tick = contents.Find("UtcTick"); tick && tick->IsNumber())
                utcTick = tick->AsInt64();
        });
    }

    // Whatever goes wrong in a step is this file's fault, so that the other one is tried.
    bool Attempt(const std::function<void()>& step)
    {
        try {
            if (fault.empty())
                step();
        } catch (const Error& error) {
            reason = error.what();
            fault = fmt::format("{} ({})", SaveFiles::PathOf(id), reason);
            if (const auto* seal = dynamic_cast<const BrokenSeal*>(&error))
                checkKey = seal->key;
        } catch (const std::exception& error) {
            reason = fmt::format("the game could not make sense of it: {}", error.what());
            fault = fmt::format("{} ({})", SaveFiles::PathOf(id), reason);
        }
        return fault.empty();
    }

    // What a person who edited the file by hand can do about it
    std::string HandEdited() const
    {
        return fmt::format("A save edited by hand is read once its \"{}\" key is deleted", checkKey);
    }
};

// The file that the setting names comes first, then the newer one.
std::vector<Candidate> FindCandidates(const Class& record)
{
    std::vector<Candidate> candidates;
    for (const int id : FileIds) {
        if (Files::Exists(SaveFiles::PathOf(id)))
            candidates.emplace_back(id, record);
    }
    const int named = StoredSettings::GetInt(SaveIdentifier, -1);
    std::ranges::stable_sort(candidates, std::greater(),
                             [&](const Candidate& file) { return std::pair(file.id == named, file.utcTick); });
    return candidates;
}

void SetAsideUnreadable(const std::vector<Candidate>& candidates)
{
    for (const Candidate& file : candidates) {
        if (file.fault.empty())
            continue;
        const std::filesystem::path path = SaveFiles::PathOf(file.id);
        std::string warning = fmt::format("Cannot read {}; kept as {}", file.fault, Files::SetAside(path));
        if (!file.checkKey.empty())
            warning += fmt::format(". {} and it is named {} again.", file.HandEdited(), path.filename().string());
        Logger::Warning(warning);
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
    return fmt::format("{}{}", record, SealOf(CheckKey, CheckValueOf(record)));
}

bool SaveFiles::CheckSeal(std::string_view file, const Value& root, const Class& record)
{
    file = RootOf(file);
    const Value::Entry* last = root.IsMap() && !root.Entries().empty() ? &root.Entries().back() : nullptr;
    // What stands at the seal's place in the seal's form is the seal, even where its name or digits changed, so that
    // no slip in it turns the check off.
    const bool sealed = last && IsCheckValueShaped(last->value) &&
                        file.ends_with(SealOf(last->key, last->value.AsText())) &&
                        (last->key == CheckKey || !IsFieldOf(record, last->key));
    if (!sealed) {
        if (root.Find(CheckKey))
            throw BrokenSeal("its check value is not where the game writes it", CheckKey);
        return false;
    }
    // One flipped bit in the key's name must not turn the check off.
    if (last->key != CheckKey)
        throw BrokenSeal(fmt::format("its check value is under the name \"{}\"", last->key), last->key);
    const std::string_view covered = file.substr(0, file.size() - SealOf(CheckKey, last->value.AsText()).size());
    if (!EqualsIgnoringCase(last->value.AsText(), CheckValueOf(covered)))
        throw BrokenSeal("its check value does not match", CheckKey);
    return true;
}

bool SaveFiles::Read(const std::function<void(const Value& file, const std::string& path)>& accept)
{
    auto candidates = FindCandidates(_record);
    if (candidates.empty())
        return false;
    // Only a file that the game writes can be missing; another number in the setting names none.
    const int named = StoredSettings::GetInt(SaveIdentifier, -1);
    const bool namedIsMissing = std::ranges::find(FileIds, named) != FileIds.end() && !Files::Exists(PathOf(named));

    std::vector<NoneReadable::File> faults;
    for (Candidate& file : candidates) {
        if (!file.Attempt([&] { accept(file.contents, PathOf(file.id)); })) {
            faults.push_back({PathOf(file.id), file.reason});
            continue;
        }
        // The candidates come newest first, so any one set aside was newer than this.
        if (&file != &candidates.front() || namedIsMissing)
            _wentBackTo = file.utcTick;
        _newestWasMissing = namedIsMissing;
        SetAsideUnreadable(candidates);
        // A named file that was damaged has been told of already.
        const bool namedWasThere = std::ranges::any_of(candidates, [&](const Candidate& c) { return c.id == named; });
        if (file.id != named && !namedWasThere)
            Logger::Warning("The current save file is lost or unknown; continuing from " + PathOf(file.id));
        _idInUse = file.id;
        return true;
    }
    const auto sealed = std::ranges::find_if(candidates, [](const Candidate& file) { return !file.checkKey.empty(); });
    throw NoneReadable(std::move(faults), sealed != candidates.end() ? sealed->HandEdited() + "." : "");
}

SaveFiles::NoneReadable::NoneReadable(std::vector<File> files, std::string advice)
    : Error("No save file can be read:{}{}", Joined(files), advice.empty() ? "" : ". " + advice),
      Reasons(std::move(files)), Advice(std::move(advice))
{}

std::string SaveFiles::NoneReadable::Joined(const std::vector<File>& files)
{
    std::string joined;
    for (const File& file : files)
        joined += fmt::format(" {} ({})", file.path, file.reason);
    return joined;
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
    std::vector<std::pair<std::string, std::string>> moved;
    try {
        for (const int id : FileIds) {
            if (Files::Exists(PathOf(id)))
                moved.emplace_back(PathOf(id), Files::SetAside(PathOf(id)));
        }
    } catch (const Error&) {
        // All or nothing: the files of one town stay together.
        for (const auto& [path, spare] : moved) {
            if (rename(spare.c_str(), path.c_str()) != 0)
                Logger::Error(fmt::format("Cannot move {} back to {}: {}", spare, path, std::strerror(errno)));
        }
        throw;
    }
    std::vector<std::string> spares;
    for (const auto& [path, spare] : moved)
        spares.push_back(spare);
    return spares;
}

} // namespace grellan
