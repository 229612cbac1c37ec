#pragma once

#include <cstdio>
#include <string>

namespace support {

/// An X server with no screen, which is the display for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Runs xdotool's commands, in which %1 is the window of that title. Throws when they fail.
    void Do(const std::string& title, const std::string& commands) const;

private:
    std::FILE* server;
    int process = 0;
};

}  // namespace support
