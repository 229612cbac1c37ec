/*
 * Starts Xvfb through a shell pipe, points this process's environment at it, and drives windows
 * there with xdotool. The constructor returns only once the server has reported its display
 * number.
 */
#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace support {

VirtualDisplay::VirtualDisplay(const std::filesystem::path& framebufferFolder)
    : server(popen(
          fmt::format("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset {} 2>/dev/null",
                      framebufferFolder.empty() ? "" : "-fbdir '" + framebufferFolder.string() + "'")
              .c_str(),
          "r")) {
    int number = 0;
    if (std::fscanf(server, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    // The signal must come first, since pclose waits for the server to exit.
    kill(process, SIGTERM);
    pclose(server);
    unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::Do(const std::string& title, const std::string& commands) const {
    const std::string line = fmt::format("xdotool search --sync --name '{}' {}", title, commands);
    if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + line);
}

}  // namespace support
