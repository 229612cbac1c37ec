#pragma once

#include <optional>
#include <string>

#include "core/save/SaveTable.h"

namespace orvex {

/// Writes and reads the save file in the data folder. A write goes through a temporary file and keeps the last good
/// file as a backup, so however it ends, the next start finds the old table or the new one.
///
/// Failures are logged, and the game goes on with what it has.
class Persistence {
public:
    static inline const std::string savePath = "pebblewickLanternfall.dat";
    static inline const std::string backupPath = savePath + ".bak";
    static inline const std::string tempPath = savePath + ".temp";

    /// Writes the model's whole table.
    static void Save();

    /// The table in the main file, else the one in the backup. When neither can be read, a copy of each is kept
    /// beside it, as the next saves will replace them.
    static std::optional<SaveTable> Load();

    /// Deletes the main file and the backup.
    static void Delete();

private:
    static SaveTable LoadFromFile(const std::string& path);
    static std::optional<SaveTable> LoadBackup();

    /// The backup is the last good copy, so the next save must not replace it with the main file.
    static inline bool usingBackup = false;
};

}  // namespace orvex
