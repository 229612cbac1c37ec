/*
 * Saves the model's table in steps and loads it again with a fallback. Save writes the whole table
 * to the temporary path first, then turns the main file into the backup and the temporary file
 * into the main one. Load tries the main file, then the backup, and a backup that was used sets
 * usingBackup, which makes the next Save leave it in place. Both catch and log what reading or
 * writing throws, so callers learn of it from an empty result, HasFailed or OnSaveFailed.
 */
#include "core/save/Persistence.h"

#include "core/save/Model.h"
#include "engine/base/Log.h"
#include "platform/Services.h"

namespace orvex {
namespace {

namespace log = engine::log;

platform::DataFolder& Files() {
    return *platform::Current().files;
}

void KeepUnreadable(const std::string& path) {
    try {
        if (!Files().Exists(path)) return;
        std::string copy = path + ".unreadable";
        // Tries the path with .unreadable, then .unreadable2, .unreadable3 and so on, so copies
        // from earlier runs stay.
        for (int number = 2; Files().Exists(copy); ++number) copy = fmt::format("{}.unreadable{}", path, number);
        try {
            Files().Write(copy, Files().Read(path));
        } catch (const std::exception&) {
            // A file that can't be opened, or has no room for a copy, can still be renamed.
            Files().Move(path, copy);
        }
        log::Warning("Kept the unreadable save as {}", Files().PathOf(copy));
    } catch (const std::exception& error) {
        log::Error("Error keeping the unreadable save {}: {}", Files().PathOf(path), error.what());
    }
}

}  // namespace

void Persistence::Save() {
    if (!Model::data) return;
    try {
        Files().Delete(tempPath);
        Files().Write(tempPath, Model::data->Serialize());
        // There is no main file before the first save, nor after a save that failed between these
        // two moves. In the second case the backup holds the last good table and has to stay.
        if (!usingBackup && Files().Exists(savePath)) Files().Move(savePath, backupPath);
        Files().Move(tempPath, savePath);
        // The main file is now the newest good table, so the next save may turn it into the
        // backup.
        usingBackup = false;
        log::Info("Saved Data");
    } catch (const std::exception& error) {
        log::Error("Error saving data: {}", error.what());
        failed = true;
        OnSaveFailed.Raise();
    }
}

std::optional<SaveTable> Persistence::Load() {
    usingBackup = false;
    failed = false;
    try {
        // A missing main file is no error here: control goes on to the backup.
        if (Files().Exists(savePath)) return LoadFromFile(savePath);
    } catch (const std::exception& error) {
        log::Error("Error loading original save file: {}", error.what());
    }
    try {
        if (auto table = LoadBackup()) {
            // A main file that is there at all could not be read.
            KeepUnreadable(savePath);
            return table;
        }
    } catch (const std::exception& error) {
        log::Error("Error during loading process: {}", error.what());
    }
    KeepUnreadable(savePath);
    KeepUnreadable(backupPath);
    return std::nullopt;
}

void Persistence::Delete() {
    try {
        Files().Delete(savePath);
        Files().Delete(backupPath);
    } catch (const std::exception& error) {
        log::Error("Failed to delete data{}", error.what());
    }
}

SaveTable Persistence::LoadFromFile(const std::string& path) {
    try {
        SaveTable table(Files().Read(path));
        log::Info("Data loaded successfully from {}", Files().PathOf(path));
        return table;
    } catch (const std::exception& error) {
        log::Error("Error loading file {}: {}", Files().PathOf(path), error.what());
        throw;
    }
}

std::optional<SaveTable> Persistence::LoadBackup() {
    if (!Files().Exists(backupPath)) {
        // With neither file, this is just a new player.
        const log::Level level = Files().Exists(savePath) ? log::Level::Error : log::Level::Info;
        log::Write(level, "No save or backup file found. Unable to load data.");
        return std::nullopt;
    }
    SaveTable table = LoadFromFile(backupPath);
    // Set only once the backup has been read, so a backup that throws is not shielded from the
    // next Save.
    usingBackup = true;
    return table;
}

}  // namespace orvex
