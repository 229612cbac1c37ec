#include <optional>

#include "driver/Script.h"

namespace driver {
namespace {

/// restart [at "2030-01-13 09:00:00"]: the player closes the game and opens it again; then `launch` as ever.
void Restart(Session& session, Words& words) {
    std::optional<std::string> now;
    if (words.Take("at")) now = words.Take();
    session.Restart(now);
}

const bool added = AddVerbs({
    {"restart", Restart},
});

}  // namespace
}  // namespace driver
