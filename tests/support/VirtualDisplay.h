#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace support {

/// An X server with no screen, which is the display for as long as this lives.
class VirtualDisplay {
public:
    /// With a folder, the server keeps its screen there as the file `Xvfb_screen0`, in the XWD format, for pictures.
    explicit VirtualDisplay(const std::filesystem::path& framebufferFolder = {});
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
