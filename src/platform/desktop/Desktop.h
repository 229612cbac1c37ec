#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct Services;

struct DesktopOptions {
    /// Empty for the user's own folder for the game.
    std::filesystem::path dataFolder;
    /// A file or web address with tuning values. Empty for the address in the game's settings.
    std::string remoteConfig;
};

/// Fills in every service with its desktop form.
void UseDesktopServices(Services& services, const DesktopOptions& options);

}  // namespace platform
