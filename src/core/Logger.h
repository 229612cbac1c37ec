#pragma once

#include <string>
#include <string_view>

namespace orvex {

/// A log that is kept in memory. The running game ignores what the authoring tools write to it.
class Logger {
public:
    enum class LogType { Normal, Editor };

    static void Log(std::string_view text, LogType logType = LogType::Editor) {
        if (logType == LogType::Normal) logText.append(" --- ").append(text);
    }
    static const std::string& GetLogs() { return logText; }
    static void Clear() { logText = startText; }

private:
    static constexpr const char* startText = "*** Log Start";
    static inline std::string logText = startText;
};

}  // namespace orvex
