/*
 * Keeps the living listeners as pointers to their handlers in one shared vector, in the order they
 * were built. `Write` walks it from the back and falls through to the error stream only when no
 * handler claims the line.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"

namespace engine::log {
namespace {

std::vector<const Listener::Handler*> handlers;

/// A message may be dressed for a text on screen; a terminal shows the words alone.
std::string WithoutTags(std::string_view message) {
    if (message.find('<') == message.npos) return std::string(message);
    std::string plain;
    for (const TextRun& run : ParseMarkup(message, 1, [](std::string_view) { return Color(); })) {
        plain += EncodeUtf8(run.characters);
    }
    return plain;
}

}  // namespace

void Write(Level level, std::string_view message) {
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if ((**handler)(level, message)) return;
    }
    // Indexed by `Level`, so the order must match the enum: `Warning` is 1 and gives "warning: ".
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", prefixes[static_cast<int>(level)], WithoutTags(message)).c_str(), stderr);
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    // The destructor finds the entry by this address, so the member must stay where it is. The
    // parameter of the same name has been moved from.
    handlers.push_back(&this->handler);
}

Listener::~Listener() {
    std::erase(handlers, &handler);
}

}  // namespace engine::log
