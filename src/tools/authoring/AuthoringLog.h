#pragma once

#include <string>
#include <vector>

namespace orvex {

/// What the authoring tools have to tell the designer. It goes to the game's `Logger` as editor lines, which the
/// running game ignores, and is kept here for the authoring windows to show.
class AuthoringLog {
public:
    static void Write(std::string text);
    static const std::vector<std::string>& Lines() { return lines; }
    static void Clear() { lines.clear(); }

private:
    static inline std::vector<std::string> lines;
};

}  // namespace orvex
