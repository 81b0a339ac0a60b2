#pragma once

#include "framework/App.h"
#include "framework/startup/AppExtension.h"
#include "game/save/AbstractSaveDataFile.h"
#include "game/save/KeptItems.h"
#include "game/save/SaveFiles.h"
#include "host/core/Clock.h"
#include "host/core/DateTime.h"
#include "host/core/Event.h"
#include "host/core/Files.h"
#include "host/core/Logger.h"

namespace grellan {

// Keeps the live saved record: read once at start-up, written at every pause and at the quit.
template <class T>
class GameSave : public AppExtension {
    CLASS(GameSave, AppExtension);

public:
    std::shared_ptr<const AbstractSaveDataFile<T>> NewPlayerSaveData;
    FIELDS(NewPlayerSaveData);

    // The last chance to put into the record whatever is still on its way there.
    Event<> AboutToWrite;
    // After each write that was tried, whether or not it succeeded.
    Event<> Written;

    void Initialize(CompletionCallback onComplete, FailureCallback) override
    {
        Load();
        _loaded = true;
        onComplete();
    }

    T& CurrentSaveData() const { return *_current; }
    // What the current record keeps out of play until the tables know it
    const KeptItems<T>& Kept() const { return _kept; }

    // When the newest save was damaged and set aside at start-up, or missing: the time of the save that the town went
    // back to.
    std::optional<DateTime> WentBackTo() const
    {
        const auto ticks = _files.WentBackTo();
        return ticks ? std::optional(DateTime(*ticks, DateTimeKind::Utc)) : std::nullopt;
    }
    // Whether the town went back because the newest save was missing rather than damaged.
    bool NewestSaveWasMissing() const { return _files.NewestWasMissing(); }

    // Why the last write failed; nothing when it succeeded or none has been tried.
    std::optional<Files::Refusal> LastFailure() const { return _lastFailure; }

    void Load()
    {
        const auto accept = [&](const Value& file, const std::string& path) {
            KeptItems<T> kept;
            T record = Parse(file, path, kept);
            Use(std::move(record), std::move(kept));
        };
        bool found = false;
        try {
            found = _files.Read(accept);
        } catch (const SaveFiles::NoneReadable& none) {
            _unreadable = none;
            throw;
        }
        if (!found)
            StartNewPlayer();
        OnLoad();
    }

    // Whether there were save files at start-up and none could be read. They are kept as they were.
    bool IsUnreadable() const { return _unreadable.has_value(); }
    // Each of them with its reason
    const std::optional<SaveFiles::NoneReadable>& Unreadable() const { return _unreadable; }

    // Moves the files that could not be read to names of their own, so that the next start makes a new player's town
    // and no save of it ever writes over them. Gives the new names. Throws when the disk refuses.
    std::vector<std::string> SetAsideUnreadable()
    {
        if (!_unreadable)
            return {};
        std::vector<std::string> spares = SaveFiles::SetAside();
        for (const std::string& spare : spares)
            Logger::Warning("Starting a new town; the old one is kept as " + spare);
        return spares;
    }

    // A saved file's record, taken as a whole or not at all so that the managers may trust it. An item that names an id
    // the tables lack, as after a change of the tables, is kept out of play or goes, with a warning either way; the
    // rest of the file is still good.
    T Parse(const Value& file, const std::string& path, KeptItems<T>& kept)
    {
        T record = FromValue<T>(file, {.strict = false, .exact = true});
        for (const std::string& item : TakeOutUnknownItems(record, file, kept))
            Logger::Warning(fmt::format("Going on from {} {}", path, item));
        return record;
    }

    T Parse(const Value& file, const std::string& path)
    {
        KeptItems<T> kept;
        return Parse(file, path, kept);
    }

    // The record as a write puts it in the file, with what was kept out of play back in its place.
    Value FileOf(const T& record) const
    {
        Value file = ToValue(record);
        _kept.PutBackInto(record, file);
        return file;
    }

    // A start-up that did not finish may have left the record half restored, so nothing is written until one has.
    void Save()
    {
        if (!_loaded || !App::IsLoadingCompleted())
            return;
        _current->UtcTick = Clock::UtcNow().Ticks();
        Guarded([this] { AboutToWrite(); });
        Guarded([this] { BeforeSave(); });
        _lastFailure.reset();
        try {
            _files.Write(PrintJson(FileOf(*_current)));
        } catch (const Error& error) {
            Logger::Error(fmt::format("The game was not saved: {}", error.what()));
            const auto* refused = dynamic_cast<const Files::WriteError*>(&error);
            _lastFailure = refused ? refused->Why() : Files::Refusal::DiskFault;
        }
        Written();
    }

    // The managers go on with the old record, so the game must quit right after this.
    void ResetProgress()
    {
        DeleteSave();
        StartNewPlayer();
    }

    void DeleteSave() { SaveFiles::Delete(); }
    int GetCurrentSaveId() const { return SaveFiles::CurrentId(); }
    std::string GetSaveFilePathForId(int id) const { return SaveFiles::PathOf(id); }

    // Copies that share nothing with their originals
    T GetNewPlayerSaveData() const { return NewPlayerSaveData ? DeepCopy(NewPlayerSaveData->SaveData) : T(); }
    T ExportSave() const { return DeepCopy(*_current); }

protected:
    // Takes out the items of a record just read that name ids the tables lack, keeping those that the player owns, and
    // names each with its id.
    virtual std::vector<std::string> TakeOutUnknownItems(T& /*record*/, const Value& /*file*/, KeptItems<T>& /*kept*/)
    {
        return {};
    }
    virtual void OnNewPlayer() {}
    virtual void OnLoad() {}
    virtual void BeforeSave() {}

    void OnPause(bool paused) override
    {
        if (paused)
            Save();
    }
    void OnQuit() override { Save(); }

private:
    void StartNewPlayer()
    {
        Use(GetNewPlayerSaveData(), {});
        OnNewPlayer();
    }

    void Use(T record, KeptItems<T> kept)
    {
        _replaced.push_back(std::exchange(_current, std::make_unique<T>(std::move(record))));
        _kept = std::move(kept);
    }

    std::unique_ptr<T> _current = std::make_unique<T>();
    // Others may still point into a record that was replaced.
    std::vector<std::unique_ptr<T>> _replaced;
    KeptItems<T> _kept;
    SaveFiles _files{ClassOf<T>()};
    bool _loaded = false;
    std::optional<Files::Refusal> _lastFailure;
    std::optional<SaveFiles::NoneReadable> _unreadable;
};

} // namespace grellan
