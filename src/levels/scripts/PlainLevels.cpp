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

template <int... ids>
bool RegisterPlainLevels() {
    return (engine::RegisterClass<PlainLevel<ids>>(OrvexUtils::GetGameSceneName(ids, false)) & ...);
}

// A level that comes to need code leaves this list, and gets a file beside this one.
[[maybe_unused]] const bool registered =
    RegisterPlainLevels<2, 3, 4, 5, 9, 10, 11, 13, 16, 17, 18, 19, 20, 21, 24, 26, 32, 38, 40, 41, 45, 50, 55, 56, 57,
                        102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118, 119, 120, 122,
                        123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 135, 136, 138, 139, 140, 147, 148, 150,
                        155, 156, 157, 158>();

}  // namespace
}  // namespace orvex
