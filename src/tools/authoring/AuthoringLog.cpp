/*
 * Logs each line first, since storing it moves the text away.
 */
#include "tools/authoring/AuthoringLog.h"

#include "core/Logger.h"

namespace orvex {

void AuthoringLog::Write(std::string text) {
    Logger::Log(text, Logger::LogType::Editor);
    lines.push_back(std::move(text));
}

}  // namespace orvex
