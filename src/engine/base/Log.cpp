#include "engine/base/Log.h"

#include <cstdio>
#include <vector>

namespace engine::log {
namespace {

std::vector<const Listener::Handler*> handlers;

}  // namespace

void Write(Level level, std::string_view message) {
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if ((**handler)(level, message)) return;
    }
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", prefixes[static_cast<int>(level)], message).c_str(), stderr);
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    handlers.push_back(&this->handler);
}

Listener::~Listener() {
    std::erase(handlers, &handler);
}

}  // namespace engine::log
