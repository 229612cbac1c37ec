/*
 * Gives a Services its desktop back ends: a folder on disk, SDL for the language and for opening
 * web pages, and a web client; UseOfflineServices is then called on the same object.
 */
#include "platform/desktop/Desktop.h"

#include <map>

#include <SDL.h>

#include "engine/base/Log.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/Http.h"
#include "platform/desktop/OfflineServices.h"
#include "platform/desktop/WebOnline.h"

namespace platform {
namespace {

// For memory that SDL allocates and the caller must free with SDL_free.
template <class T>
using FromSdl = std::unique_ptr<T, decltype(&SDL_free)>;

const std::map<std::string_view, std::string> languageNames = {
    {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"},
};

class Computer : public Device {
public:
    std::string SystemLanguage() override {
        const FromSdl<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
        // Looks at the first preferred locale alone and ignores its country, so pt_BR gives
        // "Portuguese". A first choice outside the table gives "Unknown", even if a later choice
        // is in it.
        const auto found = languageNames.find(locales && locales->language ? locales->language : "");
        return found == languageNames.end() ? "Unknown" : found->second;
    }

    // The address may come from a server, and the desktop would open a file or start a program just as willingly.
    void OpenUrl(const std::string& url) override {
        if (!IsWebAddress(url)) {
            // A refusal or a failure is logged and not reported to the caller.
            engine::log::Warning("Not opening {}: it is no web address", url);
        } else if (SDL_OpenURL(url.c_str()) != 0) {
            engine::log::Warning("Cannot open {}: {}", url, SDL_GetError());
        }
    }

    void Vibrate() override {}
};

std::filesystem::path UsersDataFolder() {
    const FromSdl<char> path(SDL_GetPrefPath("Pebblewick", "Lanternfall"), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("cannot make the data folder: {}", SDL_GetError()));
    // Copied into the returned path before SDL's buffer is freed.
    return path.get();
}

}  // namespace

void UseDesktopServices(Services& services, const DesktopOptions& options) {
    // SDL creates the user's folder as it looks it up, so it is asked only when the options name
    // none.
    services.files = std::make_unique<DiskFolder>(options.dataFolder.empty() ? UsersDataFolder() : options.dataFolder);
    services.device = std::make_unique<Computer>();
    services.online = std::make_unique<WebOnline>(services, options.remoteConfig);
    UseOfflineServices(services);
}

}  // namespace platform
