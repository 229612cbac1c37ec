#include "tools/autoplay/AutoplayLog.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/DataFolder.h"
#include "platform/Services.h"

namespace orvex {

AutoplayLog::AutoplayLog(engine::DateTime start) {
    std::string stamp = start.Text();
    std::ranges::replace(stamp, ' ', '_');
    std::ranges::replace(stamp, ':', '-');
    logFileName = fmt::format("{}/pebblewickAutoplayLog_{}.txt", folder, stamp);
}

void AutoplayLog::BeginLevel(const std::string& levelName) {
    pending.clear();
    // With the line break after it, two empty lines set each level apart.
    Add("\n");
    Add(fmt::format(" ----- Loaded: {} ----- ", levelName));
}

bool AutoplayLog::Write() {
    try {
        platform::DataFolder& files = *platform::Current().files;
        std::string text = files.Exists(logFileName) ? files.Read(logFileName) : std::string();
        for (const std::string& line : pending) text += line + '\n';
        // By way of a copy, so that a failed write leaves what was written before.
        files.Replace(logFileName, text);
        pending.clear();
        return true;
    } catch (const std::exception& failure) {
        engine::log::Error("Error writing autoplay log: {}", failure.what());
        return false;
    }
}

}  // namespace orvex
