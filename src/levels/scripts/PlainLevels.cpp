#include "levels/scripts/PlainLevels.h"

#include <utility>

#include "core/OrvexUtils.h"
#include "core/level/Level.h"
#include "engine/scene/Class.h"

namespace orvex {
namespace {

/// The script of a level whose whole story is in the rules of its scene.
template <int levelId>
class PlainLevel : public Level {
public:
    static void Describe(engine::Class<PlainLevel>& c) { c.template Base<Level>(); }
};

template <std::size_t... at>
bool RegisterPlainLevels(std::index_sequence<at...>) {
    return (
        engine::RegisterClass<PlainLevel<plainLevelIds[at]>>(OrvexUtils::GetGameSceneName(plainLevelIds[at], false)) &
        ...);
}

[[maybe_unused]] const bool registered = RegisterPlainLevels(std::make_index_sequence<plainLevelIds.size()>());

}  // namespace
}  // namespace orvex
