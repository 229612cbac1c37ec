#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace orvex {

/// The text file in which `Autoplay` keeps what happened in each level that it played. A run of the game writes one
/// file, in "Autoplay Logs" in the data folder, and each write adds to its end.
class AutoplayLog {
public:
    static constexpr const char* folder = "Autoplay Logs";

    /// The file is named after the moment the run began.
    explicit AutoplayLog(engine::DateTime start);

    /// Within the data folder.
    const std::string& FileName() const { return logFileName; }
    /// Not yet written.
    const std::vector<std::string>& Pending() const { return pending; }

    /// Forgets what a level left unwritten, and starts the next with its header.
    void BeginLevel(const std::string& levelName);
    void Add(std::string line) { pending.push_back(std::move(line)); }
    /// Appends the pending lines, once each. A failure is logged, and leaves them pending for the next write.
    /// False then.
    bool Write();

private:
    std::string logFileName;
    std::vector<std::string> pending;
};

}  // namespace orvex
