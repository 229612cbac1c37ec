#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace support {

/// Collects what is logged while it lives. An error that is logged outside a capture fails the running test.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    engine::log::Listener listener;
};

}  // namespace support
