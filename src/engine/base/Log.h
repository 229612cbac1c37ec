#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The log. Lines go to the standard error stream and to every listener. Main thread only.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears the log for as long as it lives. The newest listener hears a line first, and returns true to keep it from
/// the older ones and from the error stream.
class Listener {
public:
    using Handler = std::function<bool(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler handler;
};

}  // namespace engine::log
