#pragma once

#include <optional>
#include <string>

#include "core/save/SaveTable.h"
#include "engine/base/Event.h"

namespace orvex {

/// Writes and reads the save file in the data folder. A write goes through a temporary file and keeps the last good
/// file as a backup, so however it ends, the next start finds the old table or the new one.
///
/// Failures are logged, and the game goes on with what it has; each save tries again.
class Persistence {
public:
    /// After each save that failed.
    static inline engine::Event<> OnSaveFailed;

    static inline const std::string savePath = "pebblewickLanternfall.dat";
    static inline const std::string backupPath = savePath + ".bak";
    static inline const std::string tempPath = savePath + ".temp";

    /// Writes the model's whole table.
    static void Save();

    /// The table in the main file, else the one in the backup. A copy of each that can't be read is kept beside it,
    /// as the next saves will replace them.
    static std::optional<SaveTable> Load();
    /// Whether a save has failed since the last `Load`, which is the start of a run.
    static bool HasFailed() { return failed; }

    /// Deletes the main file and the backup.
    static void Delete();

private:
    static SaveTable LoadFromFile(const std::string& path);
    static std::optional<SaveTable> LoadBackup();

    /// The backup is the last good copy, so the next save must not replace it with the main file.
    static inline bool usingBackup = false;
    static inline bool failed = false;
};

}  // namespace orvex
