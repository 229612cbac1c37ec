/*
 * Sorts each logged message by level into one of three lists, through a listener that lives as
 * long as the capture.
 */
#include "support/LogCapture.h"

namespace support {

using engine::log::Level;

LogCapture::LogCapture()
    : listener([this](Level level, std::string_view message) {
          (level == Level::Info ? infos : level == Level::Warning ? warnings : errors).emplace_back(message);
          return true;
      }) {}

}  // namespace support
