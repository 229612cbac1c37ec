#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A mistake in content. Its text is one line, which starts with the file and line where they are known.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : runtime_error(message) {}
    ContentError(const std::string& file, int line, const std::string& message)
        : runtime_error(file + ':' + std::to_string(line) + ": " + message), placed(true) {}

    bool IsPlaced() const { return placed; }

private:
    bool placed = false;
};

}  // namespace engine
